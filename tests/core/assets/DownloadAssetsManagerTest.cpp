/*
 * Drives the manager frame by frame with a fake assets service that records each request and lets
 * the test decide when it progresses, succeeds or fails. A check sorts the bundles into
 * allBundlesDictionary and downloadList; the download pass moves entries through
 * curentlyDownloaded, and the load pass then hands out the bundles. Because the test controls both
 * frames and replies, it can pin down in which frame a request starts and a callback runs. The
 * later tests cover outdated bundles, stopping the core and clearing the cache.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/utility/SystemExceptions.h"
#include "engine/core/Time.h"
#include "tests/core/assets/DownloadFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DownloadTests;
using Names = std::vector<std::string>;

// Keeps the order of the entries, so comparisons also check the queue's order.
Names Ids(const std::vector<DownloadAssetsManager::Entry>& entries) {
  Names ids;
  for (const auto& e : entries) ids.push_back(e->assetName);
  return ids;
}

// Reads the fake's record of requests, oldest first, so a bundle requested twice would appear
// twice.
Names Downloaded(const FakeAssetsService& assets) {
  Names ids;
  for (const auto& d : assets.downloads) ids.push_back(d.resource);
  return ids;
}

// The shaders entry is configured second but queued last, as the expected list shows.
TEST_F(DownloadFixture, ThreeDownloadsStartOnThreeConsecutiveFramesAndAFourthWaitsForAFreeSlot) {
  EXPECT_FALSE(manager->CheckAllAssetsDownloaded());
  EXPECT_EQ(Ids(manager->downloadList), (Names{"alpha", "beta", "gamma", "delta", "epsilon", "shaders"}));

  int finished = 0;
  std::vector<std::tuple<float, int, int>> progress;
  manager->StartDownloadingAssets([&] { ++finished; },
                                  [&](float mean, int done, int total) { progress.emplace_back(mean, done, total); });
  // The first download starts inside StartDownloadingAssets itself; each following frame adds one
  // more until three are running.
  ASSERT_EQ(assets->downloads.size(), 1u);
  host->Step();
  ASSERT_EQ(assets->downloads.size(), 2u);
  host->Step();
  ASSERT_EQ(assets->downloads.size(), 3u);
  EXPECT_EQ(assets->downloads[1].frame, assets->downloads[0].frame + 1);
  EXPECT_EQ(assets->downloads[2].frame, assets->downloads[1].frame + 1);
  for (const auto& d : assets->downloads) EXPECT_EQ(d.variant, "android");
  // Three frames without a reply start nothing further, which shows that three is the limit and
  // not just the count so far.
  host->Step(3);
  EXPECT_EQ(Downloaded(*assets), (Names{"alpha", "beta", "gamma"}));
  EXPECT_EQ(manager->curentlyDownloaded.size(), 3u);

  assets->Progress("alpha", 0.5f);
  assets->Succeed("beta");
  // Success frees the slot at once, but delta takes it on the next frame.
  EXPECT_EQ(manager->curentlyDownloaded.size(), 2u);
  // Drops the earlier reports so that the single one from the next frame can be checked.
  progress.clear();
  host->Step();
  EXPECT_EQ(Downloaded(*assets), (Names{"alpha", "beta", "gamma", "delta"}));
  ASSERT_EQ(progress.size(), 1u);
  // The mean covers all six bundles, waiting ones included: alpha 0.5, beta 1 and four zeros give
  // 1.5 / 6 = 0.25. One is done out of six.
  EXPECT_EQ(progress[0], std::make_tuple(1.5f / 6, 1, 6));

  // Success is reported again on each turn because epsilon and shaders start only as slots become
  // free. The frame limit keeps a pass that never ends from hanging the test.
  while (finished == 0 && Engine::Time::FrameCount() < 100) {
    for (const char* id : {"alpha", "gamma", "delta", "epsilon", "shaders"}) assets->Succeed(id);
    host->Step();
  }
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(manager->downloadList.empty());
  EXPECT_TRUE(manager->curentlyDownloaded.empty());
  EXPECT_EQ(assets->downloads.size(), 6u);
  // The callback must not run a second time in later frames.
  host->Step(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(DownloadFixture, NothingToDownloadFinishesAtOnceWithoutProgress) {
  AllUpToDate();
  EXPECT_TRUE(manager->CheckAllAssetsDownloaded());
  EXPECT_TRUE(manager->downloadList.empty());
  // Bundles that are up to date still get an entry, already marked as finished, which the load
  // pass relies on.
  ASSERT_EQ(manager->allBundlesDictionary.size(), 6u);
  for (const auto& [id, entry] : manager->allBundlesDictionary) EXPECT_TRUE(entry->downloadFinished) << id;
  int finished = 0, reports = 0;
  manager->StartDownloadingAssets([&] { ++finished; }, [&](float, int, int) { ++reports; });
  // Checked before any Step: with an empty list the callback runs within the call itself.
  EXPECT_EQ(finished, 1);
  host->Step(2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(assets->downloads.empty());
}

TEST_F(DownloadFixture, AFailedDownloadEndsThePassAndIsAskedAboutThreeTimes) {
  // This early ask returns false yet uses up one of the three. The two asks after the failure
  // return true and bring the counter to 2 and 3; the fourth returns false and leaves it at 3.
  ASSERT_FALSE(manager->FailedPopup());  // nothing failed yet, but the ask counts
  EXPECT_EQ(neighbours.save->device["AB_FAIL"], 1);

  Quenthal::Testing::LogCapture log;
  manager->CheckAllAssetsDownloaded();
  bool finished = false;
  manager->StartDownloadingAssets([&] { finished = true; }, nullptr);
  // Can be reported without a Step, since alpha is already running when StartDownloadingAssets
  // returns.
  assets->Fail("alpha", "Not Found", 400);
  ASSERT_TRUE(host->RunUntil(
      [&] {
        for (const char* id : {"beta", "gamma", "delta", "epsilon", "shaders"}) assets->Succeed(id);
        return finished;
      },
      50));
  const auto& alpha = *manager->allBundlesDictionary.Find("alpha");
  EXPECT_TRUE(alpha->downloadFinished);
  EXPECT_TRUE(alpha->downloadFailed);
  // A failed download counts as full progress, so the mean can still reach 1 when the pass ends.
  EXPECT_EQ(alpha->currentDownloadProgress, 1.0f);
  EXPECT_FALSE((*manager->allBundlesDictionary.Find("beta"))->downloadFailed);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "Not Found - alpha - Download: 400"), 1u);

  EXPECT_TRUE(manager->FailedPopup());
  EXPECT_TRUE(manager->FailedPopup());
  EXPECT_FALSE(manager->FailedPopup());
  EXPECT_EQ(neighbours.save->device["AB_FAIL"], 3);
}

// One call to CancelAllDownload ends one download, the first in curentlyDownloaded. Stopping
// several takes a call for each, and the pass fills the freed slots in the meantime.
TEST_F(DownloadFixture, CancellingEndsTheFirstRunningDownloadOnceAndThePassGoesOn) {
  Quenthal::Testing::LogCapture log;
  manager->CheckAllAssetsDownloaded();
  bool finished = false;
  manager->StartDownloadingAssets([&] { finished = true; }, nullptr);
  // Alpha starts in the call, then beta and gamma in these two frames, which fills the slots.
  host->Step(2);
  ASSERT_EQ(manager->curentlyDownloaded.size(), 3u);

  manager->CancelAllDownload();
  EXPECT_EQ(assets->cancelled, (Names{"alpha"}));
  EXPECT_TRUE((*manager->allBundlesDictionary.Find("alpha"))->downloadFailed);
  // The second report of the same cancel changes nothing.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "Client closed the request. - alpha - Download: 499"), 1u);
  // The cancel is reported twice with different texts. The first report settles the entry with
  // code 499, so the second must add no log line.
  EXPECT_FALSE(log.Contains("Request cancelled - alpha"));
  // Alpha has left the list, and delta isn't in yet because no frame has passed since the cancel.
  EXPECT_EQ(Ids(manager->curentlyDownloaded), (Names{"beta", "gamma"}));

  manager->CancelAllDownload();
  EXPECT_EQ(assets->cancelled, (Names{"alpha", "beta"}));
  ASSERT_TRUE(host->RunUntil(
      [&] {
        for (const char* id : {"gamma", "delta", "epsilon", "shaders"}) assets->Succeed(id);
        return finished;
      },
      50));
  // Six requests for six bundles: the two cancelled ones are not tried again in this pass.
  EXPECT_EQ(assets->downloads.size(), 6u);
}

TEST_F(DownloadFixture, TheLoadPassEndsAFrameAfterEveryBundleLoadedAndHandsThemOut) {
  AllUpToDate();
  ASSERT_TRUE(manager->CheckAllAssetsDownloaded());
  EXPECT_FALSE(manager->CheckAllAssetsLoaded());
  int loaded = 0;
  manager->StartLoadingAssets([&] { ++loaded; });
  // Unlike downloads, loads have no limit of three; all six are requested within the call.
  ASSERT_EQ(assets->loads.size(), 6u);
  for (const auto& load : assets->loads) EXPECT_EQ(load.variant, "android");
  host->Step();
  EXPECT_EQ(loaded, 0);

  for (const char* id : {"alpha", "shaders", "gamma", "delta", "epsilon"}) assets->FinishLoad(id, LoadedBundle(id));
  EXPECT_FALSE(manager->CheckAllAssetsLoaded());
  Quenthal::Testing::LogCapture log;
  // A failed load counts as settled, so the check on the next line turns true although beta has no
  // bundle.
  assets->FailLoad("beta");
  EXPECT_TRUE(manager->CheckAllAssetsLoaded());
  // The pass ends on the second step after the last load, not the first, so both steps are checked
  // separately.
  host->Step();
  EXPECT_EQ(loaded, 0);
  host->Step();
  EXPECT_EQ(loaded, 1);
  host->Step(2);
  EXPECT_EQ(loaded, 1);

  EXPECT_TRUE(manager->AssetBundleExist("alpha"));
  ASSERT_NE(manager->GetAssetBundleForID("alpha"), nullptr);
  EXPECT_EQ(manager->GetAssetBundleForID("alpha")->Name(), "alpha");
  EXPECT_EQ((*manager->allBundlesDictionary.Find("alpha"))->currentLoadProgress, 1.0f);
  // A failed load drops the cached copy so the next check downloads it.
  EXPECT_FALSE(manager->AssetBundleExist("beta"));
  EXPECT_TRUE((*manager->allBundlesDictionary.Find("beta"))->loadFailed);
  EXPECT_EQ(assets->deleted, (Names{"beta"}));
  EXPECT_EQ(log.Count(Engine::LogType::Error,
                      "Requested asset bundle cannot be loaded. Make sure it has not been loaded already. - beta - "
                      "Load: 200"),
            1u);
  // Asking whether an unknown id exists gives false, while fetching it throws; callers should ask
  // first.
  EXPECT_FALSE(manager->AssetBundleExist("unknown"));
  EXPECT_THROW(manager->GetAssetBundleForID("unknown"), Orvandel::ArgumentException);

  // Takes beta out of the fake's up-to-date set by hand, so that the check sees its cached copy as
  // gone.
  assets->upToDate.erase("beta");
  EXPECT_FALSE(manager->CheckAllAssetsDownloaded());
  EXPECT_EQ(Ids(manager->downloadList), (Names{"beta"}));

  // A second load pass with everything loaded ends at once.
  manager->StartLoadingAssets([&] { ++loaded; });
  EXPECT_EQ(loaded, 2);
}

TEST_F(DownloadFixture, ABundleTheEngineAlreadyHoldsEndsTheLoadPass) {
  AllUpToDate();
  // Loaded before the pass and held here, so the engine already has gamma when the manager comes
  // to it. The manager then requests five loads instead of six and hands out this same object.
  auto preloaded = LoadedBundle("gamma");
  ASSERT_NE(preloaded, nullptr);
  manager->CheckAllAssetsDownloaded();
  bool loaded = false;
  manager->StartLoadingAssets([&] { loaded = true; });
  EXPECT_EQ(assets->loads.size(), 5u);
  for (const char* id : {"alpha", "shaders", "beta", "delta", "epsilon"}) assets->FinishLoad(id, LoadedBundle(id));
  ASSERT_TRUE(host->RunUntil([&] { return loaded; }, 10));
  EXPECT_TRUE(manager->AssetBundleExist("gamma"));
  EXPECT_EQ(manager->GetAssetBundleForID("gamma"), preloaded);
}

TEST_F(DownloadFixture, AnOutdatedBundleIsUnloadedAndDownloadedAgain) {
  AllUpToDate();
  manager->CheckAllAssetsDownloaded();
  bool loaded = false;
  manager->StartLoadingAssets([&] { loaded = true; });
  std::shared_ptr<Engine::ContentBundle> alpha;
  for (const char* id : {"alpha", "shaders", "beta", "gamma", "delta", "epsilon"}) {
    auto bundle = LoadedBundle(id);
    // The handle is kept so the test can ask the bundle itself whether it was unloaded, after the
    // manager has let go of it.
    if (std::string(id) == "alpha") alpha = bundle;
    assets->FinishLoad(id, bundle);
  }
  ASSERT_TRUE(host->RunUntil([&] { return loaded; }, 10));

  assets->upToDate.erase("alpha");
  // The check is what unloads the outdated bundle, before any new download starts. Code still
  // using a bundle must expect to lose it at this point; beta, being up to date, stays in memory.
  EXPECT_FALSE(manager->CheckAllAssetsDownloaded());
  EXPECT_FALSE(manager->AssetBundleExist("alpha"));
  EXPECT_FALSE(alpha->IsLoaded());
  EXPECT_FALSE(DownloadAssetHelper::IsBundleInMemory("alpha"));
  EXPECT_TRUE(DownloadAssetHelper::IsBundleInMemory("beta"));
  EXPECT_EQ(Ids(manager->downloadList), (Names{"alpha"}));
}

TEST_F(DownloadFixture, StoppingTheCoreUnloadsEveryBundleTheDownloaderLoaded) {
  AllUpToDate();
  manager->CheckAllAssetsDownloaded();
  bool loaded = false;
  manager->StartLoadingAssets([&] { loaded = true; });
  for (const char* id : {"alpha", "shaders", "beta", "gamma", "delta", "epsilon"})
    assets->FinishLoad(id, LoadedBundle(id));
  ASSERT_TRUE(host->RunUntil([&] { return loaded; }, 10));
  // Makes sure six bundles are in memory first, as an empty list after the stop would otherwise
  // prove nothing.
  ASSERT_EQ(Engine::ContentBundle::GetAllLoadedBundles().size(), 6u);

  bool stopped = false;
  // Stopping takes further frames, so the host has to keep running until the callback arrives.
  Orvandel::Core::Deinitialize([&] { stopped = true; });
  ASSERT_TRUE(host->RunUntil([&] { return stopped; }, 50));
  EXPECT_TRUE(Engine::ContentBundle::GetAllLoadedBundles().empty());
}

TEST_F(DownloadFixture, StoppingTheCoreMidPassStopsThePass) {
  manager->CheckAllAssetsDownloaded();
  bool finished = false;
  int reports = 0;
  manager->StartDownloadingAssets([&] { finished = true; }, [&](float, int, int) { ++reports; });
  host->Step();
  // Downloads that report after the core has stopped.
  const auto late = assets->downloads;
  ASSERT_EQ(late.size(), 2u);
  bool stopped = false;
  Orvandel::Core::Deinitialize([&] { stopped = true; });
  ASSERT_TRUE(host->RunUntil([&] { return stopped; }, 50));
  // Progress may have been reported before the stop, so the test compares with this count and not
  // with zero.
  const int reportsAtStop = reports;
  // The late callbacks must neither finish the pass nor produce another progress report.
  for (const auto& download : late) download.succeeded(std::make_shared<EndedFileRequest>(true, "", 0));
  host->Step(5);
  EXPECT_FALSE(finished);
  EXPECT_EQ(reports, reportsAtStop);
}

// Works from the configuration, so no check is needed beforehand. The names come in configured
// order, with shaders second, unlike the download queue, which puts it last.
TEST_F(DownloadFixture, DeleteCachedBundleAsksForEveryConfiguredResource) {
  manager->DeleteCachedBundle();
  EXPECT_EQ(assets->deleted, (Names{"alpha", "shaders", "beta", "gamma", "delta", "epsilon"}));
  // With a name, the request goes out for that bundle; it is added after the six already recorded.
  manager->DeleteCachedBundle("gamma");
  EXPECT_EQ(assets->deleted.back(), "gamma");
}

}  // namespace
