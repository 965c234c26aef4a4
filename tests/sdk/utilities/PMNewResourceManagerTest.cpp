// The plug-in manager's picture cache: unknown tags fail at once, cache
// files are named by their tag's hash, whatever the index says, and load a
// frame later, downloads run one at a time and are kept for the next run,
// answers of a run before are dropped, and uses are counted.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/crypto/Digest.h"
#include "engine/image/ImageEncoder.h"
#include "engine/testing/TestHost.h"
#include "sdk/utilities/PMNewResourceManager.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using PM::PMNewResourceManager;

// Drives the static picture cache of PMNewResourceManager through a test host and checks what
// reaches its events. The fixture turns both events into one ordered text log, so a test compares
// outcome and order together. Pictures come in through AddResourceAsObject or through a registered
// address and a downloader; a downloader's answer is logged inside its callback, while a picture
// read from a cache file needs host steps. The manager's state is static, so the fixture ends each
// test with a reset, and a test that resets midway adds its handler and downloader again. The red
// value given to Picture is the mark by which the log tells pictures apart.
PMNewResourceManager::Texture Picture(uint8_t red) {
  const std::vector<uint8_t> pixels = {red, 0, 0, 255, red, 0, 0, 255};
  auto texture = std::make_shared<Orvandel::Assets::Texture2D>(0, 0);
  EXPECT_TRUE(texture->LoadImage(*Engine::ImageEncoder::EncodePng(2, 1, pixels)));
  return texture;
}

class ResourceCacheTest : public ::testing::Test {
 protected:
  ResourceCacheTest() {
    // The red value at (0, 0) goes into the entry, so "loaded first 77" tells which tag arrived
    // and whose pixels came with it.
    PMNewResourceManager::ResourceLoadedEvent.Add([this](PMNewResourceManager::Texture t, const std::string& tag) {
      log.push_back("loaded " + tag + " " + std::to_string(t->GetPixel(0, 0)[0]));
    });
    PMNewResourceManager::FailToLoadResourceEvent.Add([this](const std::string& tag) { log.push_back("failed " + tag); });
  }
  // The event handlers capture this, so they have to go before the fixture does; the reset drops
  // them together with the manager's other state.
  ~ResourceCacheTest() override { Engine::RunWideState::Reset(); }

  Engine::TestHost host;
  std::vector<std::string> log;
};

TEST_F(ResourceCacheTest, AnUnknownTagFailsAtOnceAndACachedPictureLoadsAFrameLater) {
  // The tag was neither registered nor added, so the failure is raised inside the call and no host
  // step is needed before the check.
  PMNewResourceManager::LoadResource("nothing", true);
  EXPECT_EQ(log, (std::vector<std::string>{"failed nothing"}));
  log.clear();

  const std::string tag = "AA_com.example.game_icon";
  ASSERT_TRUE(PMNewResourceManager::AddResourceAsObject(PMNewResourceManager::ResourceType::Texture, tag, Picture(200)));
  // The file name is the SHA-1 of the tag in hex, so whatever characters a tag holds, its file
  // stays directly inside the cache folder.
  EXPECT_TRUE(std::filesystem::exists(PMNewResourceManager::CacheFolder() / Engine::Digest::SHA1Hex(tag)));
  // The type is what gets this refused: the picture itself is as valid as the one accepted above.
  EXPECT_FALSE(PMNewResourceManager::AddResourceAsObject(PMNewResourceManager::ResourceType::Other, "text", Picture(1)));
  PMNewResourceManager::LoadResource(tag, true);
  EXPECT_TRUE(log.empty()) << "read in a routine";
  host.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded " + tag + " 200"}));

  // A second use is counted and answered at once; an entry in use is kept.
  PMNewResourceManager::LoadResource(tag, true);
  // One use for each LoadResource of the tag, 1 + 1 = 2. Adding the picture took no use, or this
  // would be 3.
  EXPECT_EQ(PMNewResourceManager::UseCount(tag), 2);
  EXPECT_FALSE(PMNewResourceManager::AddResourceAsObject(PMNewResourceManager::ResourceType::Texture, tag, Picture(9)));
  PMNewResourceManager::ReleaseResource(tag);
  // Each release gives back one use, so the count goes 2, 1, 0.
  PMNewResourceManager::ReleaseResource(tag);
  EXPECT_EQ(PMNewResourceManager::UseCount(tag), 0);
  // Releasing a tag without an entry has to be harmless; returning from the call is all that is
  // asked here.
  PMNewResourceManager::ReleaseResource("never loaded");
}

TEST_F(ResourceCacheTest, DownloadsRunOneAtATimeAndStayCachedForTheNextRun) {
  // Keeps each address with its completion callback, so the test plays the server and decides when
  // and how a download ends. The size of this list shows the queue moving: it grows when the
  // answer before frees the slot.
  std::vector<std::pair<std::string, std::function<void(std::optional<std::string>)>>> asked;
  PMNewResourceManager::SetDownloader(
      [&](const std::string& url, std::function<void(std::optional<std::string>)> done) { asked.emplace_back(url, done); });
  PMNewResourceManager::RegisterRemoteResource("first", "https://cdn.example/first.png");
  PMNewResourceManager::RegisterRemoteResource("second", "https://cdn.example/second.png");
  PMNewResourceManager::RegisterRemoteResource("broken", "https://cdn.example/broken.png");
  PMNewResourceManager::LoadResource("first", true);
  PMNewResourceManager::LoadResource("second", true);
  // The download of first is under way and second is waiting; passing false puts broken ahead of
  // second, which the addresses in asked confirm below.
  PMNewResourceManager::LoadResource("broken", false);  // to the front of the waiting ones
  ASSERT_EQ(asked.size(), 1u) << "one download at a time";

  const auto file = host.DataFolder() / "downloaded.png";
  {
    const auto png = Engine::ImageEncoder::EncodePng(1, 1, {77, 0, 0, 255});
    // The stream is a temporary that is destroyed at the end of this statement, so the PNG is
    // complete on disk before its path goes to a callback.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  }
  // An answer is the path of the downloaded file, or nullopt for a failure. Handling it starts the
  // next download within the same call, so asked grows without a host step.
  asked[0].second(file.string());
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].first, "https://cdn.example/broken.png");
  // A failure has to free the slot as well, or second would stay waiting.
  asked[1].second(std::nullopt);
  ASSERT_EQ(asked.size(), 3u);
  asked[2].second(file.string());
  EXPECT_EQ(log, (std::vector<std::string>{"loaded first 77", "failed broken", "loaded second 77"}));

  // The next run reads the index and loads the picture from its file.
  Engine::RunWideState::Reset();
  log.clear();
  // The reset dropped the constructor's handlers, so one is added again, this time without the red
  // value in its entry.
  PMNewResourceManager::ResourceLoadedEvent.Add(
      [this](PMNewResourceManager::Texture, const std::string& tag) { log.push_back("loaded " + tag); });
  // Any call of this downloader fails the test, which proves that the picture comes from the file
  // kept by the run before.
  PMNewResourceManager::SetDownloader([&](const std::string&, std::function<void(std::optional<std::string>)>) {
    ADD_FAILURE() << "downloaded again";
  });
  PMNewResourceManager::RegisterRemoteResource("first", "https://cdn.example/first.png");
  EXPECT_TRUE(PMNewResourceManager::IsReourceExist("first"));
  PMNewResourceManager::LoadResource("first", true);
  host.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded first"}));
}

// Both index lines point at a real picture outside the cache folder, one by a relative and one by
// an absolute path. The loads must still fail, because the file looked for is the one named by the
// tag's hash, and neither tag has one. The picture has to be readable, or a bad file could be the
// reason for the failure.
TEST_F(ResourceCacheTest, ACacheFileIsReadOnlyUnderItsTagsOwnNameWhateverTheIndexSays) {
  const auto secret = PMNewResourceManager::CacheFolder().parent_path() / "secret.png";
  // Nothing has been cached yet, so the folder is made here before index.txt can be written into
  // it.
  std::filesystem::create_directories(PMNewResourceManager::CacheFolder());
  {
    const auto png = Engine::ImageEncoder::EncodePng(1, 1, {55, 0, 0, 255});
    std::ofstream(secret, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    std::ofstream(PMNewResourceManager::CacheFolder() / "index.txt")
        << "2\toutside\t../secret.png\n2\tabsolute\t" << secret.string() << "\n";
  }
  PMNewResourceManager::LoadResource("outside", true);
  PMNewResourceManager::LoadResource("absolute", true);
  host.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"failed outside", "failed absolute"}));
}

// Two pieces of work are left open across a reset: a download without its answer and a file read
// due a frame later. The test still holds the old callback after the reset, so the manager itself
// has to tell that it belongs to the run before.
TEST_F(ResourceCacheTest, AnAnswerOrAFileReadOfTheRunBeforeReachesNothingOfTheNext) {
  std::vector<std::function<void(std::optional<std::string>)>> asked;
  PMNewResourceManager::SetDownloader(
      [&](const std::string&, std::function<void(std::optional<std::string>)> done) { asked.push_back(done); });
  PMNewResourceManager::RegisterRemoteResource("late", "https://cdn.example/late.png");
  PMNewResourceManager::LoadResource("late", true);
  const std::string cached = "cached";
  ASSERT_TRUE(PMNewResourceManager::AddResourceAsObject(PMNewResourceManager::ResourceType::Texture, cached, Picture(3)));
  PMNewResourceManager::LoadResource(cached, true);  // read a frame later
  ASSERT_EQ(asked.size(), 1u);

  Engine::RunWideState::Reset();
  log.clear();
  PMNewResourceManager::ResourceLoadedEvent.Add(
      [this](PMNewResourceManager::Texture, const std::string& tag) { log.push_back("loaded " + tag); });
  PMNewResourceManager::SetDownloader(
      [&](const std::string&, std::function<void(std::optional<std::string>)> done) { asked.push_back(done); });
  PMNewResourceManager::RegisterRemoteResource("next", "https://cdn.example/next.png");
  PMNewResourceManager::LoadResource("next", true);
  PMNewResourceManager::RegisterRemoteResource("after", "https://cdn.example/after.png");
  PMNewResourceManager::LoadResource("after", true);
  // The two are late from the old run and next from the new one, with after waiting behind next.
  // Were the late answer taken for the new run's, it would free the slot, start after and make
  // this 3.
  ASSERT_EQ(asked.size(), 2u);

  const auto file = host.DataFolder() / "late.png";
  {
    const auto png = Engine::ImageEncoder::EncodePng(1, 1, {9, 0, 0, 255});
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  }
  // The old callback gets a readable picture, so a bad file cannot be the reason that nothing is
  // logged.
  asked[0](file.string());
  host.Step(2);
  // Neither late nor cached may show up here. Failures would not be seen, as no failure handler
  // was added after the reset.
  EXPECT_EQ(log, std::vector<std::string>{});
  EXPECT_EQ(asked.size(), 2u) << "the next run's download still runs alone";
  EXPECT_FALSE(std::filesystem::exists(PMNewResourceManager::CacheFolder() / PMNewResourceManager::FileNameOf("late")));
}

// Through the assets service, whose temporary downloads share a folder: one
// picture answered while another has not had its first byte yet leaves the
// folder that the other is about to write into.
TEST_F(ResourceCacheTest, APictureAnsweredWhileAnotherIsStillComingLeavesTheOtherItsFolder) {
  const auto png = Engine::ImageEncoder::EncodePng(2, 1, {200, 0, 0, 255, 200, 0, 0, 255});
  ASSERT_TRUE(png);
  const std::string body(png->begin(), png->end());
  auto release = std::make_shared<std::atomic<bool>>(false);
  TestSupport::LoopbackHttpServer server;
  server.Route("GET", "/quick.png", [body](const TestSupport::ReceivedRequest&) {
    return TestSupport::ScriptedReply::Text(200, body, "image/png");
  });
  server.Route("GET", "/held.png", [body, release](const TestSupport::ReceivedRequest&) {
    TestSupport::ScriptedReply reply = TestSupport::ScriptedReply::Text(200, body, "image/png");
    // Holds the reply back until release turns true, so the two downloads overlap by design and
    // not by luck of timing.
    reply.holdUntil = release;
    return reply;
  });
  server.Start();
  Quenthal::Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());

  PMNewResourceManager::RegisterRemoteResource("held", server.Url("/held.png"));
  PMNewResourceManager::LoadResource("held", true);
  // Empty while waiting, false for a null texture, true for a picture; the wait below therefore
  // ends on a failure too.
  std::optional<bool> quick;
  // DownloadTexture is answered while held still occupies the tag queue, and it reports to its own
  // callback, not to the events.
  PMNewResourceManager::DownloadTexture(server.Url("/quick.png"),
                                        [&quick](PMNewResourceManager::Texture texture) { quick = texture != nullptr; });
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return quick.has_value(); }));
  EXPECT_TRUE(*quick);
  EXPECT_TRUE(log.empty()) << "the held one is still coming";
  release->store(true);
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return !log.empty(); }));
  EXPECT_EQ(log, (std::vector<std::string>{"loaded held 200"}));
}

}  // namespace
