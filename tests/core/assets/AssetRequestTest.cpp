/*
 * Drives asset requests end to end: the loader downloads from a loopback HTTP server into a
 * temporary data folder, loads the saved file, and the request reports its outcome through events,
 * state and a status code. The fixture points process-wide paths at temporary folders and puts the
 * data path back afterwards, so one test's files do not reach the next. Network tests start a
 * request, step the test host until it is done, and then check the request, the files on disk and
 * sometimes the log.
 */
#include "core/assets/AssetRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/assets/AssetFileDownloadRequest.h"
#include "core/assets/AssetsRequestStatusCode.h"
#include "core/assets/AssetsResourcesLoader.h"
#include "core/assets/Cache.h"
#include "core/platform/Application.h"
#include "core/threading/ThreadUtility.h"
#include "core/utility/SystemExceptions.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/image/ImageEncoder.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"
#include "tests/support/TempFolder.h"

namespace Orvandel::Assets {
namespace {

namespace fs = std::filesystem;
using TestSupport::ReceivedRequest;
using TestSupport::ScriptedReply;

// A real 3x5 PNG.
std::string PngBytes() {
  // Four bytes per pixel, so the buffer holds 3 * 5 * 4 = 60 bytes. Width and height differ, so
  // swapped axes would show up in the size checks.
  const auto png = Engine::ImageEncoder::EncodePng(3, 5, std::vector<uint8_t>(3 * 5 * 4, 0x80));
  return png ? std::string(png->begin(), png->end()) : std::string();
}

class AssetRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The core stays down: its assets service would clean the cache that
    // these tests fill by hand.
    fs::create_directories(resources.Path() / "Core");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the resource root is pointed at the folder.
    std::ofstream(resources.Path() / "Core" / "config.json")
        << R"({"servicesFacade":{"initializeCoreAutomatically":false}})";
    Engine::Resources::SetRoot(resources.Path());
    Core::Reset();
    RegisterFrameworkTypes();
    Utility::ThreadUtility::Install(host.GetRuntime());
    previous = Utility::Application::PersistentDataPath();
    Utility::Application::SetPersistentDataPath(folder.Path().string());
    server.Route("GET", "/logo.png", [](const ReceivedRequest&) { return ScriptedReply::Text(200, PngBytes(), "image/png"); });
    // The reply claims to be a PNG but its body is plain text, so the download succeeds and the
    // decoding after it fails.
    server.Route("GET", "/notpicture", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "hello", "image/png"); });
    // The handler reads bundleBytes when a request comes in, not when the route is added, so the
    // bundle can still be built further down.
    server.Route("GET", "/event01", [this](const ReceivedRequest&) {
      return ScriptedReply::Text(200, bundleBytes, "application/octet-stream");
    });
    server.Route("GET", "/missing", [](const ReceivedRequest&) { return ScriptedReply::Text(404, "no"); });
    server.Route("GET", "/slow", [](const ReceivedRequest&) {
      // 4000 bytes in chunks of 200 make 20 chunks, 200 ms apart, so the reply lasts about four
      // seconds and a test can cancel it midway.
      auto reply = ScriptedReply::Text(200, std::string(4000, 'w'), "image/png");
      reply.chunkBytes = 200;
      reply.chunkInterval = std::chrono::milliseconds(200);
      return reply;
    });
    server.Start();
    Engine::ContentBundleWriter writer("event01");
    writer.AddAsset("banner", "pixels");
    bundleBytes = writer.Build();
  }
  void TearDown() override {
    // A bundle that is already loaded makes a second load of the same bytes fail, so none may stay
    // behind for the next test.
    Engine::ContentBundle::UnloadAllAssetBundles(true);
    Utility::Application::SetPersistentDataPath(previous);
    Core::Reset();
    Engine::Resources::SetRoot({});
  }
  bool Exists(const std::string& relative) const { return fs::exists(folder / relative); }
  std::string Read(const std::string& relative) const {
    // A file that cannot be opened reads as an empty string, so a comparison with the expected
    // metadata simply fails.
    std::ifstream in(folder / relative, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  template <class R>
  bool Wait(const std::shared_ptr<R>& request) {
    return TestSupport::RunUntilNet(host, [&] { return request->IsDone(); });
  }

  Engine::TestHost host{{.frameTime = 0.1f}};
  Quenthal::Testing::TempFolder folder;
  Quenthal::Testing::TempFolder resources;
  TestSupport::LoopbackHttpServer server;
  std::string previous;
  std::string bundleBytes;
};

TEST_F(AssetRequestTest, PictureDownloadGetsItsExtensionAndMetadata) {
  auto request = std::make_shared<TextureRequest>();
  int finished = 0;
  request->Finished() += [&](TextureRequest&) { ++finished; };
  // The save path carries no extension. The data file gains .png while the metadata keeps the bare
  // name, giving the pair logo_42.png and logo_42.meta.
  AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(request, "Temp/logo_42", server.Url("/logo.png"), 5, 5000);
  EXPECT_EQ(request->State(), AssetRequestState::Downloading);
  ASSERT_TRUE(Wait(request));
  EXPECT_TRUE(request->IsSuccessful()) << request->Error();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(request->State(), AssetRequestState::Idle);
  ASSERT_TRUE(request->LoadedTexture());
  EXPECT_EQ(request->LoadedTexture()->Width(), 3);
  EXPECT_EQ(request->LoadedTexture()->Height(), 5);
  EXPECT_TRUE(Exists("Temp/logo_42.png"));
  EXPECT_FALSE(Exists("Temp/logo_42"));
  EXPECT_EQ(Read("Temp/logo_42.meta"), R"({"fileVersion":5,"mimeType":"image/png","fileExtension":".png"})");
  // Deleting by the data file's full name also removes the metadata, although that is stored
  // without the .png.
  Cache::DeleteFile("Temp/logo_42.png", false);
  EXPECT_FALSE(Exists("Temp/logo_42.png"));
  EXPECT_FALSE(Exists("Temp/logo_42.meta"));
}

TEST_F(AssetRequestTest, BundleDownloadLoadsOverFrames) {
  auto request = std::make_shared<BundleRequest>();
  std::vector<float> progress;
  int finished = 0;
  request->ProgressUpdated() += [&](BundleRequest& r) { progress.push_back(r.Progress()); };
  request->Finished() += [&](BundleRequest&) { ++finished; };
  AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(request, "AssetBundles/event01/android",
                                                           server.Url("/event01"), 2, 5000);
  ASSERT_TRUE(Wait(request));
  ASSERT_TRUE(request->IsSuccessful()) << request->Error();
  ASSERT_TRUE(request->Bundle());
  EXPECT_EQ(request->Bundle()->Name(), "event01");
  EXPECT_EQ(finished, 1);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_TRUE(Exists("AssetBundles/event01/android"));
  // No extension is added for this type, so the data file keeps exactly the name it was given.
  EXPECT_EQ(Read("AssetBundles/event01/android.meta"),
            R"({"fileVersion":2,"mimeType":"application/octet-stream","fileExtension":""})");
}

TEST_F(AssetRequestTest, LoadFailuresReachTheCaller) {
  struct Case {
    const char* name;
    const char* route;
    int32_t status;
    const char* error;
    bool fileLeft;
  };
  // The server's 404 appears as status 400 on the request. In the second case the transfer itself
  // worked, so the status stays 200 and the metadata remains, even though no texture came out. A
  // null error means only that some text is required.
  const Case cases[] = {
      {"server refuses", "/missing", 400, nullptr, false},
      {"not a picture", "/notpicture", 200, "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto request = std::make_shared<TextureRequest>();
    AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(request, std::string("Temp/") + c.name,
                                                             server.Url(c.route), 1, 5000);
    ASSERT_TRUE(Wait(request));
    EXPECT_FALSE(request->IsSuccessful());
    EXPECT_EQ(request->StatusCode(), c.status);
    EXPECT_FALSE(request->Error().empty());
    if (c.error) {
      EXPECT_EQ(request->Error(), c.error);
    }
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_FALSE(request->LoadedTexture());
    EXPECT_EQ(Exists(std::string("Temp/") + c.name + ".meta"), c.fileLeft) << "a failed download leaves nothing";
  }
}

TEST_F(AssetRequestTest, BundleAlreadyLoadedFailsTheLoad) {
  fs::create_directories(folder / "AssetBundles");
  {
    // Only the data file is written, with no metadata beside it: loading from a file works without
    // one.
    std::ofstream(folder / "AssetBundles/b", std::ios::binary) << bundleBytes;
  }
  auto first = std::make_shared<BundleRequest>();
  AssetsResourcesLoader::LoadResourceFromFile(first, "AssetBundles/b", Utility::TargetDirectory::PersistentDataPath);
  ASSERT_TRUE(Wait(first));
  ASSERT_TRUE(first->IsSuccessful());
  auto second = std::make_shared<BundleRequest>();
  AssetsResourcesLoader::LoadResourceFromFile(second, "AssetBundles/b", Utility::TargetDirectory::PersistentDataPath);
  ASSERT_TRUE(Wait(second));
  EXPECT_FALSE(second->IsSuccessful());
  EXPECT_EQ(second->StatusCode(), 200);
  EXPECT_EQ(second->Error(), "Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
}

TEST_F(AssetRequestTest, CancelFinishesOnce) {
  auto request = std::make_shared<TextureRequest>();
  std::vector<int32_t> finishedWith;
  request->Finished() += [&](TextureRequest& r) { finishedWith.push_back(r.StatusCode()); };
  AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(request, "Temp/slow", server.Url("/slow"), 1, 5000);
  host.Step(2);
  request->CancelDownload();
  EXPECT_TRUE(request->IsDone());
  // No frame is stepped between the cancel and this check, so the finished event must have been
  // raised inside CancelDownload.
  EXPECT_EQ(finishedWith, std::vector<int32_t>{499});
  EXPECT_EQ(request->Error(), "Client closed the request.");
  // The underlying file download ends separately from the request. Waiting for it, plus two more
  // frames, gives its late report a chance to arrive, which must change neither the event count
  // nor the status.
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return request->FileDownloadRequest->IsDone(); }));
  host.Step(2);
  EXPECT_EQ(finishedWith, std::vector<int32_t>{499}) << "the download's own report does not finish it again";
  EXPECT_EQ(request->StatusCode(), 499);
  EXPECT_FALSE(Exists("Temp/slow"));
  EXPECT_FALSE(Exists("Temp/slow.meta"));

  Quenthal::Testing::LogCapture log;
  request->CancelDownload();
  EXPECT_TRUE(log.Contains("Cannot cancel request which is currently not downloading file."));
  EXPECT_EQ(finishedWith.size(), 1u);
}

TEST_F(AssetRequestTest, FinishWithoutAnErrorTextIsUnknown) {
  Quenthal::Testing::LogCapture log;
  auto request = std::make_shared<BundleRequest>();
  request->Finish(false);
  EXPECT_EQ(request->StatusCode(), 1);
  EXPECT_EQ(request->Error(), "Unknown texture request error.");
  EXPECT_TRUE(log.Contains("Asset request finished with an unknown error."));
  auto plain = std::make_shared<AssetRequest>();
  // The base request type has nothing to load into, so the loader throws before it changes the
  // state, which stays Idle.
  EXPECT_THROW(AssetsResourcesLoader::LoadResourceFromFile(plain, "x", Utility::TargetDirectory::PersistentDataPath),
               ArgumentException);
  EXPECT_EQ(plain->State(), AssetRequestState::Idle);
}

TEST_F(AssetRequestTest, FileDownloadStartsOnce) {
  Quenthal::Testing::LogCapture log;
  auto download = std::make_shared<AssetFileDownloadRequest>(server.Url("/logo.png"), "Temp/once", 1, 5000);
  int succeeded = 0;
  download->StartDownload({}, [&](const auto&) { ++succeeded; }, {});
  // The second start comes while the first is running. It is only logged, and the single success
  // callback and single server request below show that it had no effect.
  download->StartDownload();
  EXPECT_TRUE(log.Contains("The download process has already been started"));
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return download->IsDone(); }));
  host.Step(2);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_TRUE(download->IsSuccessful());
  // The request's own save path is updated with the extension, from Temp/once to Temp/once.png, so
  // callers should read it after the download.
  EXPECT_EQ(download->RelativeSavePath(), "Temp/once.png");
  download->StartDownload();
  EXPECT_TRUE(log.Contains("The download process has already been finalized."));
}

}  // namespace
}  // namespace Orvandel::Assets
