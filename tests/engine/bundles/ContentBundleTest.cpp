/*
 * Writes bundle files into a temporary folder and loads them back, at once or over several frames.
 * The good files come from ContentBundleWriter, the damaged ones mostly from a small builder that
 * puts a hand-written index in front of raw data. Loaded bundles are kept in one list for the
 * whole process, which the tests count, so the fixture empties it after each test. Failures are
 * checked twice, by the error text handed back and by the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/bundles/ContentBundle.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

using Quenthal::Testing::TempFolder;

class ContentBundles : public ::testing::Test {
 protected:
  // A bundle left loaded would be counted by the next test, and would make a load under the same
  // name fail.
  void TearDown() override { ContentBundle::UnloadAllAssetBundles(true); }
  // The bundle's name and its file name are separate, so a test can put the same bundle name into
  // two files. The write is checked with EXPECT because ASSERT can't be used in a function that
  // returns a value.
  std::filesystem::path Make(const std::string& name, const std::string& fileName) {
    ContentBundleWriter writer(name);
    writer.AddAsset("texts/hello.txt", "hello");
    writer.AddAsset("data/level.json", R"({"level":3})");
    writer.AddScene("Scenes/Event");
    auto path = folder / fileName;
    EXPECT_TRUE(writer.Write(path));
    return path;
  }
  TempFolder folder;
};

TEST_F(ContentBundles, LoadListReadAndUnload) {
  auto bundle = ContentBundle::LoadFromFile(Make("event01", "event01.bundle"));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Name(), "event01");
  EXPECT_EQ(bundle->LoadAsset("texts/hello.txt"), std::optional<std::string>("hello"));
  EXPECT_EQ(bundle->LoadAsset("data/level.json"), std::optional<std::string>(R"({"level":3})"));
  EXPECT_FALSE(bundle->LoadAsset("missing"));
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Scenes/Event"});
  EXPECT_TRUE(bundle->IsStreamedSceneBundle());
  EXPECT_EQ(ContentBundle::GetAllLoadedBundles().size(), 1u);

  // A second bundle of the same name is refused, not loaded twice.
  Quenthal::Testing::LogCapture log;
  // The path is new and only the name inside the file repeats, so the refusal has to go by that
  // name.
  EXPECT_FALSE(ContentBundle::LoadFromFile(Make("event01", "copy.bundle")));
  EXPECT_TRUE(log.Contains("already loaded"));

  bundle->Unload(true);
  EXPECT_TRUE(ContentBundle::GetAllLoadedBundles().empty());
  // The caller's pointer is still held after the unload, and reading through it gives nothing,
  // even for an asset that was read before.
  EXPECT_FALSE(bundle->LoadAsset("texts/hello.txt"));
}

TEST_F(ContentBundles, DamagedFilesDoNotLoad) {
  const std::string good = [] {
    ContentBundleWriter w("b");
    w.AddAsset("a", "12345");
    return w.Build();
  }();
  // Lays out a bundle by hand: eight bytes of signature, the index length as four bytes with the
  // lowest first, the JSON index, then the data. The 13 bytes of {"assets":[]} give the length 0D
  // 00 00 00.
  auto withIndex = [](const std::string& index, const std::string& data) {
    std::string out = "QBUNDLE1";
    const auto n = static_cast<uint32_t>(index.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    return out + index + data;
  };
  struct Case {
    const char* title;
    std::string bytes;
    bool directory = false;
  };
  // Each hand-written index keeps its other values valid, so one fault alone must cause the
  // refusal. Offset 2 with size 9 ends at 11 in five bytes of data. Offset 6 with size 0 reads
  // nothing, yet starts past the end. Offset 1.5 would fit whether rounded up or down, so it must
  // be refused for being a fraction.
  const std::vector<Case> cases = {
      {"empty file", ""},
      {"another kind of file", "PK\x03\x04 not a bundle at all"},
      {"cut inside the index", good.substr(0, 20)},
      {"asset past the data", withIndex(R"({"name":"b","assets":[{"name":"a","offset":2,"size":9}]})", "12345")},
      {"asset named twice",
       withIndex(R"({"name":"b","assets":[{"name":"a","offset":0,"size":1},{"name":"a","offset":1,"size":1}]})", "12")},
      {"index is not JSON", withIndex("{name", "")},
      {"index without a name", withIndex(R"({"assets":[]})", "")},
      {"negative size", withIndex(R"({"name":"b","assets":[{"name":"a","offset":0,"size":-1}]})", "1")},
      {"offset beyond every integer", withIndex(R"({"name":"b","assets":[{"name":"a","offset":1e30,"size":1}]})", "1")},
      {"fractional offset", withIndex(R"({"name":"b","assets":[{"name":"a","offset":1.5,"size":1}]})", "123")},
      {"fractional size", withIndex(R"({"name":"b","assets":[{"name":"a","offset":0,"size":0.5}]})", "1")},
      {"offset past the end", withIndex(R"({"name":"b","assets":[{"name":"a","offset":6,"size":0}]})", "12345")},
      {"offset as text", withIndex(R"({"name":"b","assets":[{"name":"a","offset":"0","size":1}]})", "1")},
      {"a directory", "", true},
  };
  for (const auto& c : cases) {
    const auto path = folder / (c.directory ? "folder.bundle" : "damaged.bundle");
    if (c.directory) {
      std::filesystem::create_directories(path);
    } else {
      // The temporary stream closes at the end of this statement, so the bytes are on file before
      // the load. Opening it also empties what the previous case wrote.
      std::ofstream(path, std::ios::binary) << c.bytes;
    }
    // A new capture for each case keeps an earlier "not loaded" from satisfying this one.
    Quenthal::Testing::LogCapture log;
    std::string error;
    EXPECT_FALSE(ContentBundle::LoadFromFile(path, &error)) << c.title;
    EXPECT_FALSE(error.empty()) << c.title;
    EXPECT_TRUE(log.Contains("not loaded")) << c.title;
  }
  EXPECT_TRUE(ContentBundle::GetAllLoadedBundles().empty());
}

TEST_F(ContentBundles, AsynchronousLoadReportsProgressAndFinishesOnTheMainThread) {
  TestHost host;
  ContentBundleWriter writer("big");
  writer.AddAsset("blob", std::string(1 << 20, 'x'));
  auto path = folder / "big.bundle";
  ASSERT_TRUE(writer.Write(path));
  auto request = ContentBundle::LoadFromFileAsync(path);
  // This holds with a fast worker only if completion waits for a frame to be stepped, as the
  // test's name demands.
  EXPECT_FALSE(request->IsDone());
  float last = 0;
  bool grew = true;
  // Real reading time passes on the worker; frames are stepped meanwhile.
  ASSERT_TRUE(host.RunUntil(
      [&] {
        // Once false, grew stays false, so a single step backwards anywhere fails the test. Equal
        // readings are allowed, since a frame may pass without new bytes.
        grew = grew && request->Progress() >= last;
        last = request->Progress();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request->IsDone();
      },
      5000));
  EXPECT_TRUE(grew);
  ASSERT_TRUE(request->Bundle());
  EXPECT_EQ(request->Progress(), 1.0f);
  EXPECT_EQ(request->Bundle()->LoadAsset("blob")->size(), 1u << 20);

  // A file that can't be opened still finishes its request. The failure shows as an empty bundle
  // with an error, so a caller waiting on IsDone isn't left hanging.
  auto missing = ContentBundle::LoadFromFileAsync(folder / "nothing.bundle");
  ASSERT_TRUE(host.RunUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return missing->IsDone();
  }, 5000));
  EXPECT_FALSE(missing->Bundle());
  EXPECT_NE(missing->Error().find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace Engine
