// The spender level, the gold packs' prices and contents and their daily
// limit, and the skip-token packs.

#include <gtest/gtest.h>

#include <algorithm>

#include "balance/calculator/LevelRewards.h"
#include "balance/types/EnumGameplayMode.h"
#include "combat/records/StoryManager.h"
#include "tests/screens/shop/ShopTestFixture.h"
#include "tests/screens/shop/ShopTestVip.h"
#include "tests/support/QuickFightGold.h"

namespace {

using namespace Quenthal;

// Checks the numbers the shop derives from saved purchases, story progress, VIP bonuses and remote
// settings. The tests prepare those inputs first, then ask the shop, which works its answer out at
// the call, so one test can walk a whole table of cases through the same shop. Random draws are
// queued beforehand, and the count left over shows how many a call used. The story level and the
// level rewards sit outside the fixture's shop, so tests that depend on them set them first.
class ShopSpenderLevel : public Testing::ShopFixture {};

TEST_F(ShopSpenderLevel, TheBestOfferBoughtDecidesTheLevel) {
  const struct {
    int32_t bestCost;
    // The costs sit on both sides of each step: 9 still gives level 2 and 10 gives 3, 28 gives 3
    // and 29 gives 4, 49 gives 4 and 50 gives 5. A negative cost counts as no purchase and gives
    // 1.
    int32_t level;
  } cases[] = {{1, 2}, {9, 2}, {10, 3}, {28, 3}, {29, 4}, {49, 4}, {50, 5}, {-4, 1}};
  for (const auto& c : cases) {
    Save().SetIntFromCore(ShopManager::CurrentCostValueKey, c.bestCost);
    EXPECT_EQ(shop->GetSpenderLevel(false), c.level) << "best cost " << c.bestCost;
  }
}

TEST_F(ShopSpenderLevel, WithoutAPurchaseTheDataSetTableSwitchesLevelsOff) {
  const struct {
    const char* table;
    // The level follows the place of the zero, counted from 0, plus 2: in [1,1,0,5] it stands at
    // 2, which gives 4. A table without a zero gives level 1.
    int32_t level;
  } cases[] = {{"[1,1,0,5]", 4}, {"[1,1,1,0]", 5}, {"[0,1,1,1]", 2}, {"[1,0,1,1]", 3}, {"[1,1,1,1]", 1}};
  for (const auto& c : cases) {
    UseShopData(std::string(R"({"spenderLevel":)") + c.table + "}");
    EXPECT_EQ(shop->GetSpenderLevel(false), c.level) << c.table;
  }
  // Switched off, the best purchase no longer counts either.
  remote.remote["_GAME_SHOP_SPENDER_LEVEL_BASED_ON_BEST_PURCHASE"] = "false";
  // A best cost of 50 would give level 5 if it still counted. The last table loaded, [1,1,1,1],
  // has no zero, so the answer falls to 1.
  Save().SetIntFromCore(ShopManager::CurrentCostValueKey, 50);
  EXPECT_EQ(shop->GetSpenderLevel(false), 1);
}

TEST_F(ShopSpenderLevel, TheRandomModifierRaisesTheLevelUpToFive) {
  Save().SetIntFromCore(ShopManager::CurrentCostValueKey, 29);  // level 4
  // The second draw comes only after a first one above 0.2.
  random->PushValue(0.2f);
  // A first draw of exactly 0.2 is not above the bound, so the level stays 4 and the one queued
  // value is used up.
  EXPECT_EQ(shop->GetSpenderLevel(true), 4);
  EXPECT_EQ(random->PendingValues(), 0u);
  // From level 4 a second draw of 0.5 adds one and reaches 5, while 0.6 would add two and is held
  // at 5.
  for (const float r2 : {0.5f, 0.6f}) {
    random->PushValues({0.3f, r2});
    EXPECT_EQ(shop->GetSpenderLevel(true), 5) << "capped, r2 " << r2;
  }
  // Starting from level 1 leaves room for all four raises, which the cap hid above.
  Save().SetIntFromCore(ShopManager::CurrentCostValueKey, 0);
  UseShopData(R"({"spenderLevel":[1,1,1,1]})");
  const struct {
    float r2;
    // The raise grows with the second draw: 0.5 adds one, 0.51 two, 0.81 three and 0.96 four.
    int32_t level;
  } raises[] = {{0.5f, 2}, {0.51f, 3}, {0.81f, 4}, {0.96f, 5}};
  for (const auto& c : raises) {
    random->PushValues({0.9f, c.r2});
    EXPECT_EQ(shop->GetSpenderLevel(true), c.level) << c.r2;
  }
  random->PushValues({0.9f, 0.9f});
  EXPECT_EQ(shop->GetSpenderLevel(false), 1) << "no draw without the modifier";
  EXPECT_EQ(random->PendingValues(), 2u);
}

TEST_F(ShopSpenderLevel, GoldPacksScaleWithTheStoryLevelAndTheVipReduction) {
  const struct {
    int32_t storyLevel;
    // 59 and 60 straddle the first step. From 1000 on the modifier moves in fractions, hence the
    // float comparison.
    float modifier;
  } cases[] = {{59, 1}, {60, 2}, {119, 2}, {899, 4}, {1000, 4.2f}, {1400, 4.4f}};
  for (const auto& c : cases) {
    StoryManager::SetLastPassedLevelMain(c.storyLevel);
    EXPECT_FLOAT_EQ(shop->GetModifierFromLevel(), c.modifier) << "level " << c.storyLevel;
  }
  StoryManager::SetLastPassedLevelMain(10);
  EXPECT_EQ(shop->GetGoldPackCost(static_cast<int32_t>(EnumGoldPackTypes::medium)), 50);
  EXPECT_EQ(shop->GetGoldPackCost(static_cast<int32_t>(EnumGoldPackTypes::large)), 250);
  EXPECT_EQ(shop->GetGoldPackCost(9), 10) << "another pack costs as the small one";
  // The bonus is a percentage taken off the price: 50 less 10 percent is 45.
  Testing::ShopTestVip vip({{BonusType::ReductionGoldChestCostPercentage, 10}});
  EXPECT_EQ(shop->GetGoldPackCost(static_cast<int32_t>(EnumGoldPackTypes::medium)), 45);
}

TEST_F(ShopSpenderLevel, GoldPacksHoldTheirShareOfAQuickFightsGoldInWholeFives) {
  StoryManager::SetLastPassedLevelMain(10);
  GMCalculator::LevelRewards* rewards = GMCalculator::LevelRewards::Instance();
  ASSERT_NE(rewards, nullptr);
  // The shipped table pays quick fights nothing until the balance loads.
  float& quickFightGold = rewards->levelRewardsForGameplayMode[EnumGameplayMode::Quickfight].gold;
  const float shippedGold = quickFightGold;
  quickFightGold = 0.7f;
  // Rewards are asked for level 1 at least, even if the story level for rewards is 0.
  const int32_t level = std::max(StoryManager::LastPassedLevelMain_ForRewards(), 1);
  const float gold = static_cast<float>(rewards->GetGold(level, EnumGameplayMode::Quickfight, true, false, false, false));
  ASSERT_GT(gold, 0);
  // The product is cut to a whole number here, before the pack's factor applies. Cutting only at
  // the end could land on a different five.
  const int32_t base = static_cast<int32_t>(shop->GetModifierFromLevel() * gold);
  const struct {
    int32_t pack;
    float factor;  // 0: no content factor, a pack outside the three
    float contentModifier;
  } cases[] = {{0, 2, 1.5f}, {1, 11, 1.5f}, {2, 58, 1.5f}, {1, 11, 1}, {7, 0, 1.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pack);
    remote.remote["_GAME_GOLD_PACK_CONTENT_MODIFIER"] = std::to_string(c.contentModifier);
    // Integer division by 5 and multiplication by 5 round down to a whole five. With a base of 17,
    // pack 0 holds 17 * 2 * 1.5 = 51, so 50, and pack 7, which ignores the content modifier too,
    // holds 15.
    const int32_t expected = c.factor == 0
                                 ? base / 5 * 5
                                 : static_cast<int32_t>(static_cast<float>(base) * c.factor * c.contentModifier) / 5 * 5;
    EXPECT_EQ(shop->GetGoldInPack(c.pack), expected);
    EXPECT_EQ(shop->GetGoldInPack(c.pack) % 5, 0);
  }
  // The rewards object is shared, so the shipped value goes back for whatever reads the table
  // next.
  quickFightGold = shippedGold;
}

TEST_F(ShopSpenderLevel, AGoldPackHoldsGoldWhereAQuickFightPaysNothing) {
  StoryManager::SetLastPassedLevelMain(0);
  const GMCalculator::LevelRewards* rewards = Testing::WithQuickFightGold(0);
  ASSERT_NE(rewards, nullptr);
  // Makes sure the quick fight really pays 0, as otherwise the amounts below would not come from
  // the least purse.
  ASSERT_EQ(rewards->GetGold(1, EnumGameplayMode::Quickfight, true, false, false, false), 0);
  // The least purse of 15, times the pack's factor and the content modifier 1.5.
  EXPECT_EQ(shop->GetGoldInPack(0), 45);
  // 15 * 11 * 1.5 is 247.5, cut to 247 and then down to 245. The packs on either side come out as
  // whole fives without rounding.
  EXPECT_EQ(shop->GetGoldInPack(1), 245);
  EXPECT_EQ(shop->GetGoldInPack(2), 1305);
}

TEST_F(ShopSpenderLevel, SkipTokenPacksReadTheirRemoteAmountsAndPrices) {
  const struct {
    // Packs 3 and -1 lie outside the three and fall back to the amount and price of pack 0.
    int32_t pack, tokens, cost;
  } defaults[] = {{0, 10, 500}, {1, 100, 5000}, {2, 1000, 50000}, {3, 10, 500}, {-1, 10, 500}};
  for (const auto& c : defaults) {
    EXPECT_EQ(shop->GetSkipTokensInPack(c.pack), c.tokens) << c.pack;
    EXPECT_EQ(shop->GetSkipTokensPackCost(c.pack), c.cost) << c.pack;
  }
  // The keys count from 1 and the packs from 0, so the key ending in 2 belongs to pack 1 and the
  // one ending in 3 to pack 2.
  remote.remote["_GAME_SKIP_TOKENS_PACK_QUANTITY_2"] = "250";
  remote.remote["_GAME_SKIP_TOKENS_PACK_COST_3"] = "42000";
  EXPECT_EQ(shop->GetSkipTokensInPack(1), 250);
  EXPECT_EQ(shop->GetSkipTokensPackCost(2), 42000);
  EXPECT_EQ(shop->GetSkipTokensInPack(0), 10) << "each pack its own key";
}

TEST_F(ShopSpenderLevel, TheDayChangeRenewsTheGoldPackLimitWithVipAndSubscription) {
  EXPECT_EQ(shop->purchaseGoldPackLimit(), 3) << "before the first day change";
  int changes = 0;
  shop->OnGoldPackStatusChange.Add([&] { ++changes; });
  Testing::ShopTestVip vip({{BonusType::AdditionalGoldPurchase, 2}});
  shop->subscriptionAdditionalGoldPurchase = 1;
  SharedManagerNeighbours::SetNewPurchaseGoldPackLimit();
  // The renewal does not add the two bonuses to the 3 held before, which would make 6.
  EXPECT_EQ(shop->purchaseGoldPackLimit(), 8);
  EXPECT_EQ(changes, 1);
  shop->SetpurchaseGoldPackLimit(7);
  EXPECT_EQ(changes, 2) << "every write is told";
}

TEST_F(ShopSpenderLevel, ABestCostIsKeptOnlyWhenItBeatsTheSavedOneAndNegativeSpendingIsIgnored) {
  shop->SetNewCostValue(30);
  // 12 is below the saved 30, so the saved best cost stays.
  shop->SetNewCostValue(12);
  EXPECT_EQ(Save().GetIntFromCore(ShopManager::CurrentCostValueKey, 0), 30);
  shop->spenderValue = 12;
  shop->spenderValue = -3;
  EXPECT_EQ(shop->spenderValue, 12);
  // This key holds the spending value, not the level that GetSpenderLevel returns, which is worked
  // out from the best cost.
  EXPECT_EQ(Save().GetIntFromCore("SpenderLevel", 0), 12);
}

}  // namespace
