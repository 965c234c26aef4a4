/*
 * Feeds the VIP loader a remote text, a cached copy and the built-in JSON, and checks which of
 * them reaches the VIP manager and what is stored for the next start. The tests tell documents
 * apart by revision and first threshold, then read the result from the manager's levels, the
 * player preferences and the log. Sources have to be in place before TryToPrepareData runs or the
 * plugin fake turns ready, since the loader picks its document at those moments.
 */
#include "balance/loader/VipDataHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "tests/screens/engagement/VipFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {
namespace {

class VipData : public VipFixture {
 protected:
  void SetUp() override {
    // The path is taken before the base set-up, which gives the test a resource folder of its own.
    // The shipped document is then copied there, so the built-in source has something to load.
    const std::filesystem::path shipped = Engine::Resources::Root() / "JSONs" / "json_vip.json";
    VipFixture::SetUp();
    std::filesystem::create_directories(resources.Path() / "JSONs");
    std::filesystem::copy_file(shipped, resources.Path() / "JSONs" / "json_vip.json");
    loader = VipDataHandler::Instance();
  }
  // The fallback text keeps a missing entry apart from one that is stored but empty.
  static std::string Cached() { return Engine::PlayerPrefs::GetString("VIP_DATA", "<none>"); }
  // A document whose one distinct mark is its first level's threshold.
  static std::string Marked(int32_t revision, int32_t firstThreshold) {
    // Marked(3, 7) has revision 3 and levels at 7 and 107 points, so reading the first threshold
    // tells which document was applied.
    return VipDocument({{firstThreshold, AllKinds()}, {firstThreshold + 100, AllKinds()}}, "[1]", revision);
  }
  int32_t FirstThreshold() const { return vip->GetVipLevelData(0)->vipPointsNeeded; }

  RemoteParametersFake plugins;
  VipDataHandler* loader = nullptr;
};

TEST_F(VipData, TheLoaderKeepsItsKeysAndCarrier) {
  EXPECT_EQ(loader->GetGameObject()->Name(), "VipData");
  EXPECT_EQ(loader->LoaderSettings().jsonPluginManagerKey, "VIP_DATA");
  EXPECT_EQ(loader->LoaderSettings().jsonCacheKey, "VIP_DATA");
  EXPECT_EQ(loader->LoaderSettings().jsonPath, "JSONs/json_vip");
}

TEST_F(VipData, EqualRevisionsApplyTheCachedCopyAndStillStoreTheRemoteOne) {
  // With both at revision 3 the cached 7 wins for this run, while the remote 9 goes into the
  // cache. The remote document has to carry a higher revision to apply at once, as 4 does below.
  Engine::PlayerPrefs::SetString("VIP_DATA", Marked(3, 7));
  plugins.remote["VIP_DATA"] = Marked(3, 9);
  loader->TryToPrepareData();
  EXPECT_EQ(FirstThreshold(), 7);
  EXPECT_EQ(Cached(), Marked(3, 9));
  EXPECT_EQ(loader->currentDataStatus, DataStatus::Initialized);

  // The next start compares the stored remote text with a newer one.
  plugins.remote["VIP_DATA"] = Marked(4, 11);
  loader->TryToPrepareData();
  EXPECT_EQ(FirstThreshold(), 11);
}

TEST_F(VipData, BeforeThePluginManagerIsReadyTheBuiltInDocumentAppliesThenTheRemoteOneReplacesIt) {
  plugins.SetReady(false);
  plugins.remote["VIP_DATA"] = Marked(5, 40);
  // 350 points are level 2 in the built-in document. In the remote one, with thresholds 40 and
  // 140, they are level 1.
  vip->SetVipPoints(350);
  LogCapture log;
  loader->TryToPrepareData();
  EXPECT_EQ(vip->GetVipLevelsCount(), 11) << "the built-in document";
  EXPECT_EQ(vip->currentVipLevel, 2);
  // The level found while loading is no achievement, so no reward is queued for it.
  EXPECT_TRUE(vip->queuePointTiersOfAchievedLevels.empty());
  // The summary line is written on the next step, not by the load call itself.
  host->Step();
  EXPECT_TRUE(log.Contains("VIP: revision 1 (built-in), 11 levels, level 2 at 350 points")) << "set-up's line";

  // Turning ready is enough to start the second load; the test does not call the loader again.
  plugins.SetReady(true);
  EXPECT_EQ(vip->GetVipLevelsCount(), 2);
  EXPECT_EQ(FirstThreshold(), 40);
  EXPECT_EQ(Cached(), Marked(5, 40));
  EXPECT_EQ(levelChanges, 0) << "a new data set is no level-up";
  host->Step();
  EXPECT_TRUE(log.Contains("VIP: revision 5 (remote), 2 levels, level 1 at 350 points"));
}

TEST_F(VipData, ALoaderSetToTheBuiltInCopyWarnsOnceSetUp) {
  // The fixture has already created a loader. It has to be gone before Instance is asked again, or
  // the old one would come back with its set-up done.
  Engine::Object::Destroy(loader->GetGameObject());
  host->Step();
  LogCapture log;
  VipDataHandler* builtIn = VipDataHandler::Instance();
  // The source is changed before the step, because set-up runs in that step and reads it there.
  builtIn->currentDataSource = FeatureDataSetLoader::DataSource::BuiltIn;
  host->Step();
  EXPECT_EQ(log.Count(Engine::LogType::Error), 6u);
  EXPECT_TRUE(log.Contains("DATA SOURCE IS SET TO RESOURCES FOR TESTING PURPOSES"));
}

// The shipped document: eleven levels of all 21 kinds in ascending order,
// the earning rates and a week of login bonuses.
TEST_F(VipData, TheShippedDocumentDefinesEveryKindOfEveryLevel) {
  plugins.remote["VIP_DATA"] = "";
  loader->TryToPrepareData();
  ASSERT_EQ(vip->GetVipLevelsCount(), 11);
  // Starting at -1 lets the first level pass the strict comparison with its threshold of 0.
  int32_t previous = -1;
  for (const VipLevelData& level : vip->vipLevels) {
    SCOPED_TRACE(level.vipLevel);
    EXPECT_EQ(level.bonuses.size(), 21u);
    EXPECT_GT(level.vipPointsNeeded, previous);
    previous = level.vipPointsNeeded;
  }
  EXPECT_EQ(vip->GetVipLevelData(0)->vipPointsNeeded, 0);
  EXPECT_EQ(vip->GetVipLevelData(10)->vipPointsNeeded, 20000);
  EXPECT_EQ(vip->GetVipLevelData(10)->bonuses.at(BonusType::DailyDiamonds), 100);
  EXPECT_EQ(vip->GetVipLevelData(3)->bonuses.at(BonusType::AdditionalSpecialEventTicket), 1);
  // A default-constructed set of rates is the reference, so the rates in the document and the
  // defaults in the code have to change together.
  const VipPointCurrency rates;
  EXPECT_EQ(vip->vipPointCurrency.vipPointsForVideo, rates.vipPointsForVideo);
  EXPECT_EQ(vip->vipPointCurrency.vipPointsForRubies1, rates.vipPointsForRubies1);
  EXPECT_EQ(vip->vipPointCurrency.vipPointsForRubies5, rates.vipPointsForRubies5);
  EXPECT_EQ(vip->vipPointCurrency.vipPointsForRubies50, rates.vipPointsForRubies50);
  EXPECT_EQ(vip->vipPointCurrency.vipPointsForBaseCostDollar, rates.vipPointsForBaseCostDollar);
  EXPECT_EQ(vip->vipDailyReward, (std::vector<int32_t>{10, 15, 20, 25, 30, 40, 50}));
}

}  // namespace
}  // namespace Quenthal::Testing
