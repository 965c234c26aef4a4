#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/ChestRewardLevels.h"
#include "balance/calculator/Chests.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/UpgradeCosts.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ChestsTunables.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "screens/engagement/vip/VipManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "balance/utils/CharactersManager.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal {
namespace {

using GMCalculator::ChestRewardLevels;
using GMCalculator::Chests;
namespace Tune = PMBindings::Tuning::Chests;
using C = EnumChestType;
using Currency = EnumCurrencyType;

// Hands out the unit values it is given (then 0) and records every integer
// range asked for, answering its low end, or its high end when told.
class RecordingRandom : public Engine::RandomSource {
 public:
  std::deque<float> units;
  std::vector<std::pair<int32_t, int32_t>> intRanges;
  bool answerHighEnd = false;

  void InitState(int32_t) override {}
  int32_t Range(int32_t min, int32_t max) override {
    intRanges.emplace_back(min, max);
    return answerHighEnd ? max - 1 : min;
  }
  float Range(float min, float max) override { return MapUnit(Value(), min, max); }
  float Value() override {
    ++unitDraws;
    if (units.empty()) return 0;
    const float unit = units.front();
    units.pop_front();
    return unit;
  }
  Engine::Vector2 InsideUnitCircle() override { return {}; }
  int unitDraws = 0;
};

class ChestCurrencies : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    // The first remote read places the player in an A/B group with a draw of
    // its own; it happens here, before the draws under test are recorded.
    PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(Tune::MIN_GOLD_FROM_CHEST.key, 0);
    scoped = std::make_unique<Engine::ScopedRandomSource>(random);
    tutorial = Engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    tutorial->currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::Finished;
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    chests = Chests::Instance();
    costs = UpgradeCosts::Instance();
    Quenthal::Testing::SetRewardLevel(100);
  }
  void TearDown() override {
    scoped.reset();
    CloudSaveFixture::TearDown();
  }

  // The Common gold (or diamond) cost of level L becomes (m * (L + 1))^p,
  // whatever the level's tier.
  void SetCostCurve(EnumBaseItemsCost curve, float multiplier, float power) {
    auto& cost = costs->baseItemsCost.at(EnumItemRarity::Common);
    (curve == EnumBaseItemsCost::Gold ? cost.gold : cost.diamonds) = {multiplier, power};
    for (auto& [tier, dividers] : costs->baseItemsUpgradeCostDividers)
      (curve == EnumBaseItemsCost::Gold ? dividers.gold : dividers.diamonds) = 1;
  }
  // The cost at player level 0.
  void SetBaseAtLevelZero(EnumBaseItemsCost curve, float base) { SetCostCurve(curve, base, 1.0f); }

  Testing::RemoteParametersFake remote;
  std::shared_ptr<RecordingRandom> random = std::make_shared<RecordingRandom>();
  std::unique_ptr<Engine::ScopedRandomSource> scoped;
  TutorialManager* tutorial = nullptr;
  Chests* chests = nullptr;
  UpgradeCosts* costs = nullptr;
};

TEST_F(ChestCurrencies, RewardLevelsGrowPastHardcoreAndAreCapped) {
  struct Case {
    int level, gold, diamonds, cards;
  };
  const Case cases[] = {
      {10, 10, 10, 10},   {38, 38, 38, 38},      {58, 58, 38, 43},
      {100, 79, 38, 53},  {899, 478, 38, 253},   {900, 489, 38, 268},
      {INT_MAX, INT_MAX, 38, INT_MAX},  // no overflow on the way
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChestRewardLevels::Gold(c.level), c.gold) << c.level;
    EXPECT_EQ(ChestRewardLevels::Diamonds(c.level, 20), c.diamonds) << c.level;
    EXPECT_EQ(ChestRewardLevels::Cards(c.level), c.cards) << c.level;
  }
  // A divider of 0 drops the excess; the two diamond defaults differ only
  // while the cap leaves room.
  remote.remote[Tune::MAX_LEVEL_PER_CHEST_REWARD_GOLD_DIVIDER.key] = "0";
  EXPECT_EQ(ChestRewardLevels::Gold(100), 58);
  remote.remote["_GAME_MAX_LEVEL_PER_CHEST_REWARD_DIAMOND"] = "5000";
  EXPECT_EQ(ChestRewardLevels::Diamonds(1000, 20), 3020);
  EXPECT_EQ(ChestRewardLevels::Diamonds(1000, 10), 2010);
}

TEST_F(ChestCurrencies, GoldDrawsBetweenTheRoundedEnds) {
  struct Case {
    float base;
    int lo, hi;
  };
  // Built-in dividers 2 and 1: the low end rises to the next multiple of 5
  // (at least 25), the high end to the next multiple of 15 (at least 50).
  const Case cases[] = {{100, 55, 105}, {45, 25, 60}, {30, 25, 50}, {1000, 505, 1005}};
  for (const Case& c : cases) {
    SetBaseAtLevelZero(EnumBaseItemsCost::Gold, c.base);
    random->intRanges.clear();
    random->answerHighEnd = false;
    EXPECT_EQ(chests->GetGold(0, C::Regular), c.lo) << c.base;
    random->answerHighEnd = true;
    EXPECT_EQ(chests->GetGold(0, C::Regular), c.hi) << c.base;
    EXPECT_EQ(random->intRanges.front(), std::make_pair(c.lo, c.hi + 1)) << c.base;
  }

  // Both ends stop at the roll's cap.
  remote.remote["_GAME_MAX_GOLD_FROM_CHEST"] = "80";
  SetBaseAtLevelZero(EnumBaseItemsCost::Gold, 100);
  random->intRanges.clear();
  chests->GetGold(0, C::Regular);
  EXPECT_EQ(random->intRanges.front(), std::make_pair(55, 81));
}

TEST_F(ChestCurrencies, ALowEndAboveTheHighEndIsTheAmount) {
  SetBaseAtLevelZero(EnumBaseItemsCost::Gold, 100);
  chests->GetCurrencyDividers(Currency::Gold) = {1, 4};  // low 105, high 50
  EXPECT_EQ(chests->GetGold(0, C::Regular), 105);
  SetBaseAtLevelZero(EnumBaseItemsCost::Diamond, 100);
  chests->GetCurrencyDividers(Currency::Diamonds) = {1, 4};  // low 100, high 30
  EXPECT_EQ(chests->GetDiamonds(0, C::Regular), 100);
  EXPECT_TRUE(random->intRanges.empty());
}

TEST_F(ChestCurrencies, DiamondsDrawBetweenClampedEnds) {
  struct Case {
    float base;
    int lo, hi;
  };
  // Built-in dividers 4 and 2; the low end within [5, 100], the high end
  // within [10, 100].
  const Case cases[] = {{100, 30, 55}, {10, 5, 10}, {1000, 100, 100}};
  for (const Case& c : cases) {
    SetBaseAtLevelZero(EnumBaseItemsCost::Diamond, c.base);
    random->intRanges.clear();
    chests->GetDiamonds(0, C::Regular);
    ASSERT_EQ(random->intRanges.size(), 1u) << c.base;
    EXPECT_EQ(random->intRanges.front(), std::make_pair(c.lo, c.hi + 1)) << c.base;
  }
}

TEST_F(ChestCurrencies, CurrencyChanceTestsAndHardcoreFactors) {
  EXPECT_EQ(chests->GetChestCurrencyChances(C::Regular, Currency::Gold, false), 100);
  EXPECT_EQ(chests->GetChestCurrencyChances(C::Regular, Currency::Diamonds, true), 10);
  EXPECT_EQ(chests->GetChestCurrencyChances(C::Regular, Currency::SkipTokens, true), 5);
  EXPECT_EQ(chests->GetChestCurrencyChances(C::Big, Currency::Rubies, false), 100);  // any other is gold

  // A draw at most the chance over 100 wins: Regular holds diamonds 20 %.
  SetBaseAtLevelZero(EnumBaseItemsCost::Diamond, 100);
  random->units = {0.2f, 0.21f};
  EXPECT_GT(chests->GetDiamonds(0, C::Regular), 0);
  EXPECT_EQ(chests->GetDiamonds(0, C::Regular), 0);

  // At level 900 the gold level (489) is not hardcore, but skip tokens
  // compare the player's own level.
  Quenthal::Testing::SetRewardLevel(100);
  remote.remote[Tune::HARDCORE_GOLD_CHANCES_MODIFICATOR.key] = "0";
  remote.remote[Tune::HARDCORE_SKIP_TOKENS_CHANCES_MODIFICATOR.key] = "0";
  random->units = {0.01f, 0.01f, 0.01f};
  EXPECT_GT(chests->GetGold(900, C::Regular), 0);
  EXPECT_EQ(chests->GetSkipTokens(900, C::Regular), 0);
  EXPECT_EQ(chests->GetSkipTokens(899, C::Regular), 1);
}

TEST_F(ChestCurrencies, TheTutorialGivesItsGoldAndNothingElse) {
  tutorial->currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::FirstFight;
  EXPECT_EQ(chests->GetGold(40, C::Regular), 50);
  EXPECT_EQ(chests->GetGoldProbability(40, C::Regular), 50);
  EXPECT_EQ(chests->GetDiamonds(40, C::Regular), 0);
  EXPECT_EQ(chests->GetDiamondsProbability(40, C::Regular), 0);
  EXPECT_EQ(chests->GetSkipTokens(40, C::Regular), 0);
  EXPECT_EQ(random->unitDraws, 0);
  EXPECT_TRUE(random->intRanges.empty());
}

// Without a tutorial manager the track reads as finished, as it does in
// offline game mode (where the offline fight brings none): the chest pays
// the finished tutorial's currencies, not the tutorial's gold.
TEST_F(ChestCurrencies, WithoutATutorialManagerTheChestPaysTheFinishedTutorialsCurrencies) {
  remote.remote[Tune::SKIP_TOKENS_IN_CHESTS.key] = "3";
  tutorial->currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::FirstFight;
  EXPECT_EQ(chests->GetDiamonds(40, C::Regular), 0) << "the tutorial is on";
  Engine::GameObject::Destroy(tutorial->GetGameObject());
  host->Step();
  ASSERT_EQ(TutorialManager::Instance(), nullptr);
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "online");
    SharedManager::IsOfflineGameMode = offline;
    random->units = {0.01f, 0.01f, 0.01f, 0.01f, 0.01f};
    EXPECT_GT(chests->GetDiamonds(40, C::Regular), 0);
    EXPECT_GT(chests->GetDiamondsProbability(40, C::Regular), 0);
    EXPECT_EQ(chests->GetSkipTokens(40, C::Regular), 3);
  }
}

TEST_F(ChestCurrencies, SkipTokensFromStoryLevelSixty) {
  remote.remote[Tune::SKIP_TOKENS_IN_CHESTS.key] = "3";
  Quenthal::Testing::SetRewardLevel(59);
  EXPECT_EQ(chests->GetSkipTokens(100, C::Regular), 0);
  Quenthal::Testing::SetRewardLevel(60);
  EXPECT_EQ(chests->GetSkipTokens(100, C::Regular), 3);
  random->units = {0.06f};  // Regular holds skip tokens 5 %
  EXPECT_EQ(chests->GetSkipTokens(100, C::Regular), 0);
}

TEST_F(ChestCurrencies, ExtraGoldPerLevelPastTheThresholdAndTheBonusFactors) {
  SetCostCurve(EnumBaseItemsCost::Gold, 1, 0);  // a cost of 1, range 25 to 50, at any level
  EXPECT_EQ(chests->GetGold(1329, C::Regular), 25);
  EXPECT_EQ(chests->GetGold(1330, C::Regular), 37);
  EXPECT_EQ(chests->GetGold(1340, C::Regular), 25 + 12 * 11);
  remote.remote[Tune::IGNORE_MAX_GOLD_FROM_CHEST.key] = "false";
  EXPECT_EQ(chests->GetGold(1340, C::Regular), 25);

  // Shop 0.5, VIP 20 %, clan 2: trunc((0.5 + 1 + 0.2) * 25 * 1 * 2).
  Engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>()->subscriptionGoldDropBonus = 0.5f;
  VipManager::Instance()->bonuses[BonusType::AdditionalGoldPercentage] = 20;
  SharedManager::Instance()->SetClan_IncreaseGoldGained(2);
  EXPECT_EQ(chests->GetGold(10, C::Regular), 85);
  // The preview leaves the clan out: trunc(1.7 * 50).
  EXPECT_EQ(chests->GetGoldProbability(10, C::Regular), 85);
}

TEST_F(ChestCurrencies, FirstSkinComesFromTheFirstEligibleChestThenByChance) {
  auto& save = VARNSaveLoadManager::Instance();
  EXPECT_EQ(chests->GetSkinCountInChest(C::Sponsor), 0);
  EXPECT_EQ(save.GetIntFromCoreOP(Chests::FirstSkinKey, 1), 1);
  EXPECT_EQ(chests->GetSkinCountInChest(C::Regular), 1);
  EXPECT_EQ(save.GetIntFromCoreOP(Chests::FirstSkinKey, 1), 0);
  EXPECT_EQ(random->unitDraws, 0);

  random->units = {0.05f, 0.051f};  // Regular: 5 %, one skin
  EXPECT_EQ(chests->GetSkinCountInChest(C::Regular), 1);
  EXPECT_EQ(chests->GetSkinCountInChest(C::Regular), 0);
  Chests::forceGuaranteedSkinOnly = true;
  EXPECT_EQ(chests->GetSkinCountInChest(C::SmallItems), 50);

  Quenthal::Testing::SetRewardLevel(4);
  EXPECT_EQ(chests->GetSkinCountInChest(C::Regular), 0);
  Quenthal::Testing::SetRewardLevel(5);
  remote.remote["_GAME_SKINS_ENABLED"] = "false";
  EXPECT_EQ(chests->GetSkinCountInChest(C::Regular), 0);
}

TEST_F(ChestCurrencies, ResourceAndBookChancesByPurchase) {
  struct Case {
    C type;
    bool purchased;
    float percent;
  };
  const Case cases[] = {{C::BigItems, true, 20}, {C::Regular, true, 10}, {C::BigItems, false, 2.5f}};
  const Case bookCases[] = {{C::BigItems, true, 20}, {C::Sponsor, true, 10}, {C::BigItems, false, 4}};
  Quenthal::Testing::SetRewardLevel(60);
  for (const Case& c : cases) {
    random->units = {c.percent / 100, c.percent / 100 + 0.001f};
    EXPECT_EQ(chests->GetResourcesInChest(c.type, c.purchased), 1) << c.percent;
    EXPECT_EQ(chests->GetResourcesInChest(c.type, c.purchased), 0) << c.percent;
  }
  for (const Case& c : bookCases) {
    random->units = {c.percent / 100, c.percent / 100 + 0.001f};
    EXPECT_EQ(chests->GetBooksInChest(c.type, c.purchased), 1) << c.percent;
    EXPECT_EQ(chests->GetBooksInChest(c.type, c.purchased), 0) << c.percent;
  }

  // Locked before the hero valley's levels: nothing drawn.
  random->unitDraws = 0;
  Quenthal::Testing::SetRewardLevel(59);
  EXPECT_EQ(chests->GetBooksInChest(C::BigItems, true), 0);
  Quenthal::Testing::SetRewardLevel(9);
  EXPECT_EQ(chests->GetResourcesInChest(C::BigItems, true), 0);
  EXPECT_EQ(random->unitDraws, 0);
}

TEST_F(ChestCurrencies, BooksByTowerFloor) {
  if (!SurvivalTowerManager::Instance())
    Engine::GameObject::Create("SurvivalTowerManager")->AddComponent<SurvivalTowerManager>();
  const std::pair<int, int> cases[] = {{0, 1},   {4, 1},   {5, 3},   {14, 3},   {15, 5},    {25, 10}, {50, 15},
                                       {75, 20}, {100, 25}, {199, 25}, {200, 35}, {299, 35}, {300, 50}, {5000, 50}};
  for (auto [floor, books] : cases) {
    VARNSaveLoadManager::Instance().SetIntFromCore("currentFloor", floor);
    EXPECT_EQ(chests->GetBookQuantity(), books) << floor;
  }
}

TEST_F(ChestCurrencies, GoldPreviewTruncatesAndHasItsOwnCap) {
  // 119 / 2 = 59.5: the roll rounds up to 60 and then to 75, the preview
  // truncates to 59 and then to 60.
  SetBaseAtLevelZero(EnumBaseItemsCost::Gold, 119);
  chests->GetCurrencyDividers(Currency::Gold).max = 2;
  EXPECT_EQ(chests->GetGoldProbability(0, C::Regular), 60);
  random->answerHighEnd = true;
  EXPECT_EQ(chests->GetGold(0, C::Regular), 75);

  // The roll may give more than 9000 under a larger remote cap; the preview
  // never shows more than 9000 times the bonus factors.
  remote.remote["_GAME_MAX_GOLD_FROM_CHEST"] = "50000";
  SetBaseAtLevelZero(EnumBaseItemsCost::Gold, 20000);
  chests->GetCurrencyDividers(Currency::Gold).max = 1;
  EXPECT_EQ(chests->GetGold(0, C::Regular), 20010);
  EXPECT_EQ(chests->GetGoldProbability(0, C::Regular), 9000);
  Engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>()->subscriptionGoldDropBonus = 0.5f;
  EXPECT_EQ(chests->GetGoldProbability(0, C::Regular), 13500);
  EXPECT_EQ(random->unitDraws, 2);  // the previews draw nothing
}

TEST_F(ChestCurrencies, DiamondPreviewUsesItsOwnHardcoreDefault) {
  // Past the hardcore level the preview grows by 10 a level, the roll by
  // 20: at 1000 the levels are 2010 and 3020, costs 61 and 91.
  remote.remote["_GAME_MAX_LEVEL_PER_CHEST_REWARD_DIAMOND"] = "5000";
  SetCostCurve(EnumBaseItemsCost::Diamond, 0.03f, 1);
  chests->GetCurrencyDividers(Currency::Diamonds) = {1, 1};
  EXPECT_EQ(chests->GetDiamondsProbability(1000, C::Regular), 65);
  chests->GetDiamonds(1000, C::Regular);
  EXPECT_EQ(random->intRanges.front(), std::make_pair(95, 96));
}

TEST_F(ChestCurrencies, CardsPreviewMultipliesTheItemFactors) {
  auto& weapon = GMCalculator::Items::Instance()->statisticsWeapon.at(EnumItemRarity::Common);
  weapon.baseQuantityMax = 3;
  weapon.quantityModifierPerLevel = 0.5f;
  // Level 10: 3 * (0.5 * 10 + 1) * modifier * count.
  EXPECT_EQ(chests->GetCardsProbability(C::Regular, 10), 36);  // 1 * 2
  EXPECT_EQ(chests->GetCardsProbability(C::BigItems, 10), 540);  // 5 * 6
  // Level 100 reads card level 53; shop items 0.5 and VIP items 10 %.
  Engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>()->subscriptionItemDropBonus = 0.5f;
  VipManager::Instance()->bonuses[BonusType::AdditionalItemsPercentage] = 10;
  EXPECT_EQ(chests->GetCardsProbability(C::Regular, 100), 264);  // 3 * 27.5 * 2 * 1.6
}

}  // namespace
}  // namespace Quenthal
