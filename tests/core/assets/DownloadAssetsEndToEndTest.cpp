/*
 * Runs the download and load passes against a local HTTP server, with files really written to the
 * cache folder and read back. SetUp builds two bundles and serves them; each test then calls Start
 * to bring up the core with a configuration pointing at that server. After that the tests go
 * through the manager's order of work: check, download, check again, load. The server's request
 * count shows whether the cache was used, and one test holds back a reply to cancel a download
 * halfway.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/IEngineHostService.h"
#include "core/assets/download/SceneChangeBundles.h"
#include "tests/core/assets/DownloadFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"

namespace {

using namespace DownloadTests;

// The real assets service fetching real bundle files from a file server on
// 127.0.0.1.
class DownloadEndToEnd : public CoreOnTestHost {
 protected:
  // Level 10 is the lowest at which plain bundles such as these are needed; below it the manager
  // would have nothing to fetch. The core is not started here, so a test can still change the
  // fixture first.
  void SetUp() override {
    CoreOnTestHost::SetUp();
    neighbours.story->level = 10;
    for (const char* name : {"alpha", "beta"}) {
      Engine::ContentBundleWriter writer(name);
      writer.AddAsset("art", std::string("pixels of ") + name);
      writer.AddScene(std::string("arena_") + name);
      const std::string bytes = writer.Build();
      // The bytes and name are copied because the handler outlives the loop, while stallBeta is
      // read through this at the time of each request.
      server.Route("GET", std::string("/bundles/") + name + ".bundle", [this, bytes, name](const TestSupport::ReceivedRequest&) {
        if (std::string(name) == "beta" && stallBeta) {
          TestSupport::ScriptedReply reply = TestSupport::ScriptedReply::Text(200, bytes, "application/octet-stream");
          // Leaves the reply unfinished, so beta stays a running download until the test cancels
          // it.
          reply.stallAfter = 10;
          return reply;
        }
        return TestSupport::ScriptedReply::Text(200, bytes, "application/octet-stream");
      });
    }
    // Has to come before Start(), which writes the server's address into the configuration.
    server.Start();
  }
  // The core goes down first, so the server is still there while the assets service shuts down.
  void TearDown() override {
    CoreOnTestHost::TearDown();
    server.Stop();
  }
  void Start() {
    // The base address ends in a slash; alpha's path begins with one and beta's doesn't. Both must
    // still arrive at their /bundles/ route, so the joining of the two parts is tested as well.
    const std::string section =
        R"({"timeout":20000,"serverConfig":{"url":")" + server.BaseUrl() + R"(/"},"resources":[)"
        R"({"identifier":"alpha","variants":[{"identifier":"android","serverRelativePath":"/bundles/alpha.bundle"}]},)"
        R"({"identifier":"beta","variants":[{"identifier":"android","serverRelativePath":"bundles/beta.bundle"}]}]})";
    StartCore(CoreDocument(R"("assetsServiceType":"Orvandel.Assets.AssetsService")", section));
  }

  Neighbours neighbours;
  TestSupport::LoopbackHttpServer server;
  // Set it before the download begins, as it is looked at when beta's request arrives.
  bool stallBeta = false;
};

TEST_F(DownloadEndToEnd, DownloadsCachesAndLoadsTheBundlesThePlayerNeeds) {
  Start();
  // More than a query: the check also fills the list that StartDownloadingAssets works through, so
  // it has to run first.
  ASSERT_FALSE(manager->CheckAllAssetsDownloaded());
  bool downloaded = false;
  manager->StartDownloadingAssets([&] { downloaded = true; }, nullptr);
  ASSERT_TRUE(TestSupport::RunUntilNet(*host, [&] { return downloaded; }));
  // One request for each bundle, with none repeated.
  EXPECT_EQ(server.RequestCount(), 2u);
  for (const char* name : {"alpha", "beta"}) {
    // The cache path is made of the bundle's identifier and then its variant, with a .meta file
    // beside the content.
    const auto cached = host->DataFolder() / "AssetBundles" / name / "android";
    EXPECT_TRUE(std::filesystem::exists(cached)) << cached;
    EXPECT_TRUE(std::filesystem::exists(cached.string() + ".meta")) << cached;
    EXPECT_FALSE((*manager->allBundlesDictionary.Find(name))->downloadFailed);
  }

  // The next check finds them cached and up to date.
  EXPECT_TRUE(manager->CheckAllAssetsDownloaded());
  ASSERT_FALSE(manager->CheckAllAssetsLoaded());
  bool loaded = false;
  manager->StartLoadingAssets([&] { loaded = true; });
  ASSERT_TRUE(TestSupport::RunUntilNet(*host, [&] { return loaded; }));
  ASSERT_TRUE(manager->AssetBundleExist("alpha"));
  ASSERT_TRUE(manager->AssetBundleExist("beta"));
  auto beta = manager->GetAssetBundleForID("beta");
  ASSERT_NE(beta, nullptr);
  EXPECT_EQ(beta->LoadAsset("art"), "pixels of beta");
  EXPECT_EQ(beta->GetAllScenePaths(), std::vector<std::string>{"arena_beta"});
  EXPECT_FALSE(manager->FailedPopup());
  // Still two, so neither the second check nor the load pass fetched a bundle file again.
  EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(DownloadEndToEnd, AStalledDownloadIsCancelledOnceAndThePassEnds) {
  stallBeta = true;
  Start();
  ASSERT_FALSE(manager->CheckAllAssetsDownloaded());
  bool downloaded = false;
  manager->StartDownloadingAssets([&] { downloaded = true; }, nullptr);
  const auto& alpha = *manager->allBundlesDictionary.Find("alpha");
  const auto& beta = *manager->allBundlesDictionary.Find("beta");
  // CancelAllDownload ends the first running download, so alpha must be finished and beta's
  // request must have arrived before the cancel can be sure to hit beta.
  ASSERT_TRUE(TestSupport::RunUntilNet(*host, [&] { return alpha->downloadFinished && server.RequestCount() == 2; }));
  // A few more frames give the pass a chance to end too early, which it must not do while beta is
  // open.
  host->Step(3);
  EXPECT_FALSE(downloaded);
  ASSERT_FALSE(beta->downloadFinished);

  Quenthal::Testing::LogCapture log;
  manager->CancelAllDownload();
  ASSERT_TRUE(TestSupport::RunUntilNet(*host, [&] { return downloaded; }));
  // Leaves time for a late second report of the same cancel, which would raise the count below to
  // 2.
  host->Step(3);
  EXPECT_TRUE(beta->downloadFailed);
  EXPECT_FALSE(alpha->downloadFailed);
  size_t reports = 0;
  for (const auto& line : log.Lines())
    if (line.type == Engine::LogType::Error && line.message.find(" - beta - Download: ") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1u);
  // Nothing of the partial file is left in the cache.
  const auto cached = host->DataFolder() / "AssetBundles" / "beta" / "android";
  EXPECT_FALSE(std::filesystem::exists(cached));
  EXPECT_FALSE(std::filesystem::exists(cached.string() + ".meta"));
  EXPECT_TRUE(manager->FailedPopup());
}

TEST_F(DownloadEndToEnd, TheSceneChangeRunsThePassesInOrderAndFindsTheBundlesLoaded) {
  Start();
  bool ready = false;
  // Prepare does the checking, downloading and loading by itself; the test starts no pass and just
  // waits for the routine to end.
  Orvandel::Core::EngineHost()->StartRoutine(DownloadAssetsManagerSpace::SceneChangeBundles::Prepare(*manager),
                                             [&](Engine::RoutineHandle) { ready = true; });
  ASSERT_TRUE(TestSupport::RunUntilNet(*host, [&] { return ready; }));
  EXPECT_TRUE(manager->AssetBundleExist("alpha"));
  EXPECT_TRUE(manager->AssetBundleExist("beta"));
  EXPECT_EQ(manager->GetAssetBundleForID("alpha")->LoadAsset("art"), "pixels of alpha");

  // Another scene change with everything in place downloads nothing.
  ready = false;
  Orvandel::Core::EngineHost()->StartRoutine(DownloadAssetsManagerSpace::SceneChangeBundles::Prepare(*manager),
                                             [&](Engine::RoutineHandle) { ready = true; });
  // The plain RunUntil with a limit of 5 is enough here, because no network reply is waited for.
  ASSERT_TRUE(host->RunUntil([&] { return ready; }, 5));
  EXPECT_EQ(server.RequestCount(), 2u);
}

}  // namespace
