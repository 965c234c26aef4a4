/*
 * Covers the prices of upgrading, evolving and smelting items, from the shipped tables to the
 * final rounded amounts. A cost starts from a rarity's curve, (multiplier * (level + 1) / divider)
 * ^ power, with the divider taken from the tier; surcharges, skill discounts and rounding follow.
 * Ingots link the rarities, because an item's ingot value is the product of the evolve costs below
 * it. The tests change the cost tables, the remote keys, the wallet and the skill bonuses, and
 * read the effect through one UpgradeCosts instance. Wallet and skill manager are created just
 * where a test needs them, so their absence is tested too.
 */
#include "balance/calculator/UpgradeCosts.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "balance/skills/SkillsManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using R = EnumItemRarity;
using T = EnumItemTiers;

// The host and the remote fake are declared before costs, so both exist when Instance() runs.
// Tests may write to the tables behind costs directly.
class Costs : public ::testing::Test {
 protected:
  Engine::TestHost host;
  Testing::RemoteParametersFake remote;  // keys absent: the built-in defaults
  UpgradeCosts* costs = UpgradeCosts::Instance();

  SharedManager* Wallet() { return Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>(); }
  // Creates a new wallet on each call, so a test that changes the gold midway keeps the returned
  // pointer instead of calling this again.
  SharedManager* Wallet(float gold) {
    SharedManager* wallet = Wallet();
    wallet->SetGold(gold, "");
    return wallet;
  }
  SkillsManager* Skills() { return Engine::GameObject::Create("SkillsManager")->AddComponent<SkillsManager>(); }
  // The quantity counts spare parts only; what was spent to reach the level is worked out from the
  // level and rarity by GetTotalItemQuantity.
  static JsonEntity_Item Item(R rarity, int level, int64_t spare) {
    JsonEntity_Item item;
    item.Rarity = rarity;
    item.ItemLevel = level;
    item.ItemQuantity = spare;
    return item;
  }
};

// The literals repeat the tables on purpose: other tests here state amounts derived from these
// rows, so a changed cell should fail here first and explain the failures further down.
TEST_F(Costs, ShippedTablesPinned) {
  const std::tuple<R, float, float, float, int> curves[] = {
      // rarity, gold multiplier, part multiplier, diamond power, evolve cost
      {R::Common, 2.5f, 2, 1.3f, 5}, {R::Rare, 2.5f, 2, 1.3f, 4},   {R::Epic, 8, 2, 1.3f, 3},
      {R::Legendary, 16, 2, 1.3f, 2}, {R::Mythic, 32, 2, 1.3f, 2},
  };
  for (auto [rarity, gold, parts, diamondPower, evolve] : curves) {
    const ValuesBaseItemModifiers g = costs->GetBaseItemsModifiers(rarity, EnumBaseItemsCost::Gold);
    EXPECT_EQ(g.multiplier, gold);
    EXPECT_EQ(g.power, 1.6f);
    const ValuesBaseItemModifiers q = costs->GetBaseItemsModifiers(rarity, EnumBaseItemsCost::ItemQuantity);
    EXPECT_EQ(q.multiplier, parts);
    EXPECT_EQ(q.power, 1.1f);
    const ValuesBaseItemModifiers d = costs->GetBaseItemsModifiers(rarity, EnumBaseItemsCost::Diamond);
    EXPECT_EQ(d.multiplier, 1.0f);
    EXPECT_EQ(d.power, diamondPower);
    EXPECT_EQ(costs->GetEvolveCostParts(40, rarity, 3), evolve);
  }
  // Any selector but gold and diamonds is the part curve.
  EXPECT_EQ(costs->GetBaseItemsModifiers(R::Epic, static_cast<EnumBaseItemsCost>(9)).multiplier, 2.0f);

  const std::pair<T, float> goldDividers[] = {{T::Tier1, 1.8f}, {T::Tier2, 1.7f}, {T::Tier4, 1.5f}, {T::Tier7, 1.2f}};
  for (auto [tier, gold] : goldDividers) {
    const ValuesBaseItemUpgradeCostDividers d = costs->GetBaseItemsUpgradeCostDividers(tier);
    EXPECT_EQ(d.gold, gold);
    EXPECT_EQ(d.itemQuantity, 1.8f);
    EXPECT_EQ(d.diamonds, 2.0f);
  }
}

// Ten levels make a tier, so 10 is still Tier1 and 11 opens Tier2. Level 0 shares Tier1, and
// everything from 61 up stays in Tier7.
TEST_F(Costs, TierOfALevel) {
  const std::pair<int, T> cases[] = {
      {0, T::Tier1}, {1, T::Tier1}, {10, T::Tier1}, {11, T::Tier2}, {60, T::Tier6}, {61, T::Tier7}, {500, T::Tier7},
  };
  for (auto [level, tier] : cases) EXPECT_EQ(UpgradeCosts::GetItemTierEnum(level), tier) << level;
}

// 12.5 / 5 = 2.5 goes to 2 and gives 10, while 17.5 / 5 = 3.5 goes to 4 and gives 20. Rounding
// halves away from zero would turn the first into 15.
TEST_F(Costs, MRoundGoesToTheNearestMultipleWithHalvesToTheEvenOne) {
  const std::tuple<float, float, int> cases[] = {
      {12.5f, 5, 10}, {17.5f, 5, 20}, {15.7f, 5, 15}, {2.41f, 5, 0}, {49.07f, 5, 50}, {7.0f, 2, 8},
  };
  for (auto [value, rounder, expected] : cases) EXPECT_EQ(UpgradeCosts::MRound(value, rounder), expected) << value;
}

// Level 10 is (2 * 11 / 1.8) ^ 1.1 = 15.70, which goes to the nearest multiple of 5. The three
// rarities share one part curve, so the same amounts hold for each.
TEST_F(Costs, PartCostsOfTheShippedRows) {
  const std::tuple<int, int, int> cases[] = {
      // level, tier (negative: the level's own), parts
      {1, -1, 2},    // 2.41 rounds to 0: the least cost
      {10, -1, 15},  // 15.70
      {11, -1, 15},  // Tier2, 17.28
      {30, -1, 50},  // 49.07
      {0, 0, 2},
  };
  for (auto [level, tier, parts] : cases)
    for (R rarity : {R::Common, R::Rare, R::Mythic})
      EXPECT_EQ(costs->GetUpgradeCostParts(level, rarity, tier), parts) << level;
}

TEST_F(Costs, PartCostsReadTheRarityCurveAndTheGivenTiersDivider) {
  // Dividers of 1 take the tiers out of the sum, leaving just the curves set below and the one
  // changed Tier4 divider to act on the result.
  for (auto& [tier, dividers] : costs->baseItemsUpgradeCostDividers) dividers.itemQuantity = 1.0f;
  costs->baseItemsUpgradeCostDividers[T::Tier4].itemQuantity = 0.1f;
  costs->baseItemsCost[R::Common].itemQuantity = {1.0f, 1.0f};
  costs->baseItemsCost[R::Epic].itemQuantity = {3.0f, 2.0f};

  EXPECT_EQ(costs->GetUpgradeCostParts(9, R::Common, -1), 10);  // (10 / 1) ^ 1
  // The tier argument counts from 0, so 3 means Tier4 with its divider of 0.1: (10 / 0.1) ^ 1 =
  // 100. A negative argument falls back to the level's own tier, as in the check above.
  EXPECT_EQ(costs->GetUpgradeCostParts(9, R::Common, 3), 100);  // the given tier wins over the level's
  EXPECT_EQ(costs->GetUpgradeCostParts(1, R::Epic, 0), 35);     // (3 * 2) ^ 2 = 36, to a multiple of 5
  EXPECT_EQ(costs->GetUpgradeCostParts(11, R::Common, 0), 10);  // 12 rounds down to 10
  EXPECT_EQ(costs->GetUpgradeCostParts(1, R::Common, 0), 2);    // 2 rounds to 0: never below 2
}

// Each kind of cost has its own floor when a row is missing: 2 parts, 1 gold, 1 diamond, and 0 for
// evolving. Tier argument 7 is one past Tier7, which is 6 when counted from 0.
TEST_F(Costs, CostsWithoutARowAreLoggedAndTheLeast) {
  Testing::LogCapture log;
  EXPECT_EQ(costs->GetUpgradeCostParts(10, R::Basic, -1), 2);
  EXPECT_EQ(costs->GetUpgradeCostParts(10, R::Heroic, -1), 2);
  EXPECT_EQ(costs->GetUpgradeCostParts(10, R::Common, 7), 2);
  EXPECT_EQ(costs->GetUpgradeCostParts(-15, R::Common, -1), 2);  // a level below -9 has no tier
  EXPECT_EQ(costs->GetUpgradeCostGold(10, R::Artifact, false, -1, false), 1);
  EXPECT_EQ(costs->GetUpgradeCostDiamonds(10, R::Basic, false, -1), 1);
  EXPECT_EQ(costs->GetEvolveCostParts(10, R::Heroic, -1), 0);
  // Seven calls give seven errors, so a failed lookup is logged once per call and not again for a
  // second table.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 7u);
}

// The curve is rounded up first and the surcharge is then rounded up separately. Level 81 Common
// is one level past the limit of 80: 0.05 * 3734 = 186.7 becomes 187, and 3734 + 187 = 3921.
// Legendary at 100 is still the bare curve, (16 * 101 / 1.2) ^ 1.6.
TEST_F(Costs, GoldAndDiamondsOfALevel) {
  struct Case {
    int level;
    R rarity;
    int gold;
  };
  const Case gold[] = {
      {1, R::Common, 6},          // 5.13 up
      {1, R::Epic, 33},           // 32.97 up
      {80, R::Common, 3661},      // at the limit: no surcharge
      {81, R::Common, 3921},      // 3734 + ceiling(0.05 * 1 * 3734)
      {90, R::Common, 6617},      // 4411 + ceiling(0.5 * 4411)
      {41, R::Epic, 6432 + 322},  // past Epic's 40
      {61, R::Rare, 2387 + 120},  // past Rare's 60
      {100, R::Legendary, 101582},
  };
  for (const Case& c : gold) EXPECT_EQ(costs->GetUpgradeCostGold(c.level, c.rarity, false, -1, true), c.gold) << c.level;
  // Without the modifier nothing is added, and the tier argument is not read.
  EXPECT_EQ(costs->GetUpgradeCostGold(81, R::Common, false, -1, false), 3734);
  // Passing tier 0 would select the 1.8 divider instead of the 1.2 of level 81 if it were read;
  // the unchanged 3734 shows that gold goes by the level.
  EXPECT_EQ(costs->GetUpgradeCostGold(81, R::Common, false, 0, false), 3734);

  for (R rarity : {R::Common, R::Epic, R::Mythic}) {
    EXPECT_EQ(costs->GetUpgradeCostDiamonds(1, rarity, false, -1), 1);  // (2 / 2) ^ 1.3
    EXPECT_EQ(costs->GetUpgradeCostDiamonds(9, rarity, false, -1), 9);  // 8.10 up
  }
  // A curve that ends below 1 still costs 1.
  costs->baseItemsCost[R::Common].gold = {0.01f, 1.0f};
  EXPECT_EQ(costs->GetUpgradeCostGold(1, R::Common, false, -1, true), 1);
}

TEST_F(Costs, SurchargeFollowsTheRemoteLimitAndPercentage) {
  remote.remote["UpgradeCostLevelLimitCommon"] = "70";
  // The percentage is written with a decimal comma and has to be read as 0.1. Stopping at the
  // comma would give 0 and leave the price at 3661.
  remote.remote["UpgradeCostPercentageChangeAfterLimitCommon"] = "0,1";
  // 3661 + ceiling(0.1 * 10 * 3661)
  EXPECT_EQ(costs->GetUpgradeCostGold(80, R::Common, false, -1, true), 7322);
  remote.remote["UpgradeCostLevelLimitEpic"] = "50";
  // Raising Epic's limit from 40 to 50 removes the surcharge of 322 that level 41 pays by default.
  EXPECT_EQ(costs->GetUpgradeCostGold(41, R::Epic, false, -1, true), 6432);
}

TEST_F(Costs, SkillsTakeTheirShareOffGoldAndDiamondsWhenAsked) {
  // Asking for the discount before a SkillsManager exists has to give the full price, so this
  // check must stay ahead of Skills().
  EXPECT_EQ(costs->GetUpgradeCostGold(81, R::Common, true, -1, true), 3921) << "no skill allocation yet";
  SkillsManager* skills = Skills();
  skills->skillBonus[EnumSkills::GoodSeller] = 10;              // percent
  skills->skillBonus[EnumSkills::UpgradeCostReduction] = 500;   // hundredths of a percent
  // The two skills are applied one after the other, and the result is cut to a whole number after
  // each: 3528.9 to 3528, then 3351.6 to 3351. One combined factor would not guarantee the same
  // amounts.
  EXPECT_EQ(costs->GetUpgradeCostGold(81, R::Common, true, -1, true), 3351);  // 3921 * 0.9 = 3528, * 0.95
  EXPECT_EQ(costs->GetUpgradeCostGold(81, R::Common, false, -1, true), 3921);
  EXPECT_EQ(costs->GetUpgradeCostDiamonds(9, R::Epic, true, -1), 7);  // 9 * 0.9 = 8, * 0.95
  EXPECT_EQ(costs->GetUpgradeCostDiamonds(9, R::Epic, false, -1), 9);
}

// The terms run one level behind GetUpgradeCostParts, starting with its price for level 0. For
// level 11 they are 2, 2, 5, 5, 5, 10, 10, 10, 15, 15 and 15, which is 94, and minus 1 gives 93.
TEST_F(Costs, TotalQuantityAddsThePartsOfEveryLevelReached) {
  const std::tuple<int, int64_t, int64_t> cases[] = {
      // level, spare parts, total
      {1, 0, 1},    // 2 - 1
      {2, 0, 3},    // 2 + 2 - 1
      {3, 4, 12},   // 2 + 2 + 5 - 1, + 4
      {11, 0, 93},  // level 11's term is priced at Tier2 with 11 itself
      {0, 5, 4},    // nothing invested: -1
      {-3, 5, 4},
  };
  for (auto [level, spare, total] : cases) EXPECT_EQ(costs->GetTotalItemQuantity(Item(R::Rare, level, spare)), total) << level;
}

// A Rare item is worth 5 ingots and one gold pays for 1.75. With 10 gold, 17.5 is cut to 17
// ingots, which cover 3 items, and the price is 17 / 1.75 = 9.7, cut to 9.
TEST_F(Costs, SmeltingPriceAndThePartsTheWalletCovers) {
  struct Case {
    const char* what;
    float gold;
    int level;
    bool total;
    int64_t price, quantity;
  };
  const Case cases[] = {
      {"enough gold", 1000, 3, false, 28, 10},       // 50 ingots / 1.75
      {"short of the price", 10, 3, false, 9, 3},    // 17 ingots
      {"short of one item", 2, 3, false, 28, 10},    // below 5 / 1.75: nothing changes
      {"level 0 keeps one", 1000, 0, false, 25, 9},  // 45 ingots
      {"all invested", 2, 2, true, 37, 13},          // 3 + 10 parts, the wallet not read
  };
  SharedManager* wallet = Wallet();
  for (const Case& c : cases) {
    wallet->SetGold(c.gold, "");
    // An odd starting value shows that the out parameter is overwritten in each case, including
    // the one where the gold does not cover a single item.
    int64_t quantity = -7;
    EXPECT_EQ(costs->GetCostConversionToIngots(Item(R::Rare, c.level, 10), quantity, c.total), c.price) << c.what;
    EXPECT_EQ(quantity, c.quantity) << c.what;
  }
  int64_t quantity = 0;
  // One Common item is worth 1 ingot, and 1 / 1.75 would be cut to 0; the price is raised to 1.
  EXPECT_EQ(costs->GetCostConversionToIngots(Item(R::Common, 1, 1), quantity, false), 1) << "never free";
}

TEST_F(Costs, SmeltingRateFollowsTheRemoteKeyAndTheSmelterSkill) {
  Wallet(1000);
  int64_t quantity = 0;
  remote.remote["_GAME_INGOTS_QUANTITI_FOR_GOLD"] = "2.5";
  EXPECT_EQ(costs->GetCostConversionToIngots(Item(R::Rare, 3, 10), quantity, false), 20);
  // Removing the key brings back the built-in 1.75, so the next result shows the skill alone. 1000
  // hundredths of a percent are 10 %, and 50 ingots at 1.75 / 0.9 = 1.94 a gold cost 25.7, cut to
  // 25.
  remote.remote.erase("_GAME_INGOTS_QUANTITI_FOR_GOLD");
  Skills()->skillBonus[EnumSkills::GoodSmelter] = 1000;  // 1.75 / 0.9 ingots a gold
  EXPECT_EQ(costs->GetCostConversionToIngots(Item(R::Rare, 3, 10), quantity, false), 25);
}

// Rare gets its ingot value from Common's evolve cost, so a 0 there makes a Rare item worth 0
// ingots, which would then divide the wallet's share. The quantity falls to 0, while the price
// keeps its floor of 1.
TEST_F(Costs, AnEvolveCostOf0LeavesNothingToSmeltAndDividesByNothing) {
  Wallet(1000);
  costs->evolveCost[R::Common] = 0;
  int64_t quantity = -1;
  EXPECT_EQ(costs->GetCostConversionToIngots(Item(R::Rare, 3, 10), quantity, false), 1);
  EXPECT_EQ(quantity, 0);
  EXPECT_EQ(costs->GetIngotsPerItem(R::Rare), 0);
  // Epic multiplies Common's and Rare's evolve costs, so the 0 carries up through the rarities
  // above.
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, R::Epic, false), 0);
}

// With the shipped costs 5, 4, 3 and 2, Rare is 5, Epic 5 * 4 = 20, Legendary 60 and Mythic 120. A
// rarity's own evolve cost is not part of its value, so Mythic's is not used.
TEST_F(Costs, IngotsPerItemMultiplyTheEvolveCostsBelow) {
  const std::pair<R, int> cases[] = {
      {R::Common, 1}, {R::Rare, 5}, {R::Epic, 20}, {R::Legendary, 60}, {R::Mythic, 120}, {R::Basic, 1}, {R::Heroic, 1},
  };
  for (auto [rarity, ingots] : cases) EXPECT_EQ(costs->GetIngotsPerItem(rarity), ingots) << static_cast<int>(rarity);

  // Distinct primes make a skipped or repeated factor visible: Mythic is 2 * 3 * 5 * 7 = 210 an
  // item, 2100 for ten. Basic and Heroic convert to 0 here, although GetIngotsPerItem gives 1 for
  // them.
  costs->evolveCost = {{R::Common, 2}, {R::Rare, 3}, {R::Epic, 5}, {R::Legendary, 7}, {R::Mythic, 11}};
  const std::pair<R, int64_t> quantities[] = {
      {R::Common, 10}, {R::Rare, 20}, {R::Epic, 60}, {R::Legendary, 300}, {R::Mythic, 2100},
      {R::Basic, 0},   {R::Count, 0}, {R::Heroic, 0}, {R::Artifact, 0},
  };
  for (auto [rarity, ingots] : quantities)
    EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, rarity, true), ingots) << static_cast<int>(rarity);
}

TEST_F(Costs, IngotsTakeTheConversionModifierTruncatedUnlessAskedNotTo) {
  // The reference stays bound to the map entry, so the assignments below change what the next
  // conversion reads.
  std::string& remoteModifier = remote.remote[UpgradeCosts::IngotsModifierPerConversionKey];
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, R::Epic, false), 170);  // 200 * 0.85
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, R::Epic, true), 200);
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(7, R::Common, false), 5);  // 5.95
  // The result does not fit in 32 bits, so quantity and product both have to stay 64 bits wide.
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10'000'000'000, R::Mythic, true), 1'200'000'000'000);

  remoteModifier = "0.5";
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, R::Epic, false), 100);
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, R::Epic, true), 200);
  remoteModifier = "not a number";
  // Text that cannot be read as a number falls back to the built-in 0.85 rather than to 0, which
  // would wipe out the conversion.
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, R::Epic, false), 170);
}

TEST_F(Costs, ItemsTheWalletsIngotsBuy) {
  // Has to run before Wallet() creates the manager, since it checks the answer without one.
  EXPECT_EQ(costs->GetItemQuantityFromIngots(R::Rare), 0) << "no wallet yet";
  SharedManager* wallet = Wallet();
  wallet->Setingots(125);
  const std::pair<R, int64_t> cases[] = {
      {R::Common, 125}, {R::Rare, 25}, {R::Epic, 6}, {R::Legendary, 2}, {R::Mythic, 1}, {R::Basic, 0}, {R::Heroic, 0},
  };
  // Whole items only: 125 / 20 is 6 Epic with 5 ingots left over, and 125 / 120 is a single
  // Mythic.
  for (auto [rarity, items] : cases) EXPECT_EQ(costs->GetItemQuantityFromIngots(rarity), items) << static_cast<int>(rarity);

  // A document evolve cost of 0 must not divide by zero.
  costs->evolveCost[R::Rare] = 0;
  EXPECT_EQ(costs->GetItemQuantityFromIngots(R::Epic), 0);
  EXPECT_EQ(costs->GetItemQuantityFromIngots(R::Mythic), 0);
  // Rare's value comes from Common's evolve cost of 5, so clearing Rare's own cost leaves 125 / 5
  // = 25 unchanged.
  EXPECT_EQ(costs->GetItemQuantityFromIngots(R::Rare), 25);
}

}  // namespace
}  // namespace Quenthal
