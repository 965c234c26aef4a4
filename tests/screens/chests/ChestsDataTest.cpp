// The chest data set's loader filling the chest-token model: the copy it
// chooses by revision and what it caches, the built-in document before the
// plug-in manager is ready and the second run at its readiness, the whole
// record rewritten by each application, and the skills and VIP reductions.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "balance/calculator/RewardBonuses.h"
#include "balance/loader/ChestsDataHandler.h"
#include "config/CurrentSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "screens/chests/ChestManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

constexpr const char* kKey = "CHESTS_DATA";

// A document whose "tokensFromArena" tells which copy was applied.
std::string Doc(int tokensFromArena, int revision) {
  return R"({"jsonRevision":)" + std::to_string(revision) + R"(,"chestsData":{"tokensFromArena":)" +
         std::to_string(tokensFromArena) + R"(,"tokensBoostMultiplier":1.5,"regularChestTokensNeeded":80}})";
}

class ChestsData : public ::testing::Test {
 protected:
  void SetUp() override { chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>(); }
  void TearDown() override { Engine::RunWideState::Reset(); }
  static std::string Cached() { return Engine::PlayerPrefs::GetString(kKey, "<none>"); }
  static ChestsDataHandler& Loader() { return *ChestsDataHandler::Instance(); }
  int32_t Applied() const { return chests->chestTokensData.tokensFromArena; }

  Engine::TestHost host;
  Testing::RemoteParametersFake plugins;
  ChestManager* chests = nullptr;
};

TEST_F(ChestsData, AHigherCachedRevisionIsAppliedAndTheRemoteTextIsCachedAnyway) {
  Engine::PlayerPrefs::SetString(kKey, Doc(50, 5));
  plugins.remote[kKey] = Doc(40, 4);
  Loader().TryToPrepareData();
  EXPECT_EQ(Applied(), 50);
  EXPECT_EQ(Cached(), Doc(40, 4));
  // The next start compares the remote text with itself.
  Loader().TryToPrepareData();
  EXPECT_EQ(Applied(), 40);
}

TEST_F(ChestsData, EqualRevisionsApplyTheCachedText) {
  Engine::PlayerPrefs::SetString(kKey, Doc(50, 4));
  plugins.remote[kKey] = Doc(40, 4);
  Loader().TryToPrepareData();
  EXPECT_EQ(Applied(), 50);
  EXPECT_EQ(Cached(), Doc(40, 4));
}

TEST_F(ChestsData, BeforeReadinessTheBuiltInValuesApplyAndReadinessCachesAndAppliesTheRemoteText) {
  plugins.SetReady(false);
  plugins.remote[kKey] = Doc(40, 3);
  Loader().TryToPrepareData();
  EXPECT_EQ(Applied(), 25) << "the built-in document";
  EXPECT_EQ(Cached(), "<none>");
  plugins.SetReady(true);
  EXPECT_EQ(Applied(), 40);
  EXPECT_EQ(Cached(), Doc(40, 3));
  EXPECT_EQ(Loader().currentDataStatus, DataStatus::Initialized);
}

TEST_F(ChestsData, EachApplicationRewritesTheWholeRecord) {
  Loader().currentDataSource = FeatureDataSetLoader::DataSource::BuiltIn;
  Loader().TryToPrepareData();
  const ChestTokensData builtIn = chests->chestTokensData;
  // The shipped document holds every member.
  const ChestTokensData& d = builtIn;
  for (const double value :
       {double(d.tokensBoostRefilledByAds), double(d.adsLimitDaily), double(d.tokensBoostRefilledByDiamonds),
        double(d.costRefillInDiamonds), double(d.refillByDiamondsLimit), double(d.refillBaseLimit),
        double(d.refillTimeInSeconds), double(d.tokensBoostRefilledInTime), double(d.tokensFromArena),
        double(d.tokensFirstTimeArenaMultiplier), double(d.tokensFirstTimeBossMultiplier),
        double(d.regularChestTokensNeeded), double(d.bigChestTokensNeeded), double(d.bossChestTokensNeeded),
        double(d.grandChestTokensNeeded), double(d.sparkingChestTokensNeeded), double(d.levelDifferenceModifierPerTier),
        double(d.tokensBoostMultiplier), double(d.tokensFromAd), double(d.tokensAdsLimitDaily)})
    EXPECT_GT(value, 0);

  // A document of three members: all the others read 0, as does a member of
  // the wrong kind.
  Loader().currentDataSource = FeatureDataSetLoader::DataSource::Remote;
  plugins.remote[kKey] = R"({"jsonRevision":9,"chestsData":{"tokensFromArena":7,"tokensBoostMultiplier":1.5,)"
                         R"("adsLimitDaily":"5","bigChestTokensNeeded":2.5}})";
  Loader().TryToPrepareData();
  ChestTokensData expected;
  expected.tokensFromArena = 7;
  expected.tokensBoostMultiplier = 1.5f;
  EXPECT_EQ(chests->chestTokensData, expected);

  // A model made after the loader ran takes the loader's document.
  Engine::Object::Destroy(chests->GetGameObject());
  host.Step();
  auto* later = Engine::GameObject::Create("Later")->AddComponent<ChestManager>();
  EXPECT_EQ(later->chestTokensData, expected);
}

// The current VIP level's chest-time reductions.
class Vip final : public GMCalculator::IVipBonuses {
 public:
  Vip() { CurrentSource<GMCalculator::IVipBonuses>::Set(*this); }
  ~Vip() override { CurrentSource<GMCalculator::IVipBonuses>::Clear(*this); }
  std::optional<float> VipBonus(BonusType bonus) const override {
    if (bonus == BonusType::ReductionChestTimeNormal) return normal;
    if (bonus == BonusType::ReductionChestTimeBossSparkingGrand) return bigger;
    return std::nullopt;
  }
  float normal = 0, bigger = 0;
};

TEST_F(ChestsData, ReductionsAreTruncatedAndRecomputedFromTheDocumentNotPiledUp) {
  Vip vip;
  vip.normal = 10.7f;
  vip.bigger = 4.9f;
  plugins.remote[kKey] = R"({"jsonRevision":1,"chestsData":{"regularChestTokensNeeded":80,)"
                         R"("bossChestTokensNeeded":300,"grandChestTokensNeeded":500,"sparkingChestTokensNeeded":400}})";
  Loader().TryToPrepareData();
  EXPECT_EQ(chests->chestTokensData.regularChestTokensNeeded, 70);
  EXPECT_EQ(chests->chestTokensData.bossChestTokensNeeded, 296);
  EXPECT_EQ(chests->chestTokensData.grandChestTokensNeeded, 496);
  EXPECT_EQ(chests->chestTokensData.sparkingChestTokensNeeded, 396);
  chests->RefreshOnPassiveSkills();
  EXPECT_EQ(chests->chestTokensData.regularChestTokensNeeded, 70);
  vip.normal = 0;
  chests->RefreshOnPassiveSkills();
  EXPECT_EQ(chests->chestTokensData.regularChestTokensNeeded, 80);
}

}  // namespace
}  // namespace Quenthal
