// Enchanting and disenchanting inventory entries, and forging mythic items,
// on the central state's inventory.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "balance/calculator/Items.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "tests/state/ItemOperationsFixture.h"
#include "tests/support/RosterStates.h"

namespace {

using namespace Quenthal;
using C = EnumClass;
using R = EnumItemRarity;
using T = EnumItemType;
using E = EnchantmentType;

// Each test starts with 1e9 gold, a million diamonds and a million tomes of each of the four
// elements, so a refusal comes from the rule under test unless the test itself makes something
// short. The tome counts live in a manager reached through Instance(), outside the fixture, which
// is why SetUp sets them again for each test.
class Enchanting : public Testing::ItemOperationsFixture {
 protected:
  void SetUp() override {
    ItemOperationsFixture::SetUp();
    state->SetGold(1e9f);
    state->SetDiamonds(1000000);
    for (E element : {E::Lightning, E::Poison, E::Fire, E::Ice}) enchantments.SetTomCount(element, 1000000);
  }
  EnchantmentsManager& enchantments = EnchantmentsManager::Instance();
};

TEST_F(Enchanting, AnItemIsEnchantedOnlyBelowItsSlotsLimit) {
  struct Case {
    T slot;
    int32_t level;
    int32_t after;
  };
  // The weapon stops at level 20, the helmet and the armor at 10. The rows at the limit must
  // change nothing; the rows at 19 and 9 show that the last step up is still allowed.
  for (const Case& c : {Case{T::Weapon, 19, 20}, Case{T::Weapon, 20, 20}, Case{T::Helmet, 9, 10},
                        Case{T::Helmet, 10, 10}, Case{T::Armor, 10, 10}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.slot)) + " at " + std::to_string(c.level));
    auto entry = Entry(C::Mage, R::Epic, c.slot);
    entry->IsEquiped = false;
    entry->EnchantmentType = E::Poison;
    entry->EnchantmentLevel = c.level;
    // Read anew in each round: SetUp runs once for the whole test, and an enchantment that went
    // through in an earlier round has already lowered the gold and the tomes.
    const float gold = state->Gold();
    const int tomes = enchantments.poisonTomCount();

    state->EnchantCurrentItem(*entry, E::Poison, {});

    EXPECT_EQ(entry->EnchantmentLevel, c.after);
    const bool enchanted = c.after != c.level;
    // The price is that of the level before the step, so going from 19 to 20 costs the entry for
    // 19. Near 1e9 neighbouring floats lie 64 apart and EXPECT_FLOAT_EQ allows four such steps, so
    // 256 gold of rounding would pass, far less than even the 20000 asked at level 0.
    EXPECT_FLOAT_EQ(state->Gold(), enchanted ? gold - enchantments.GetEnchantCostInGold(c.level) : gold);
    EXPECT_EQ(enchantments.poisonTomCount(), enchanted ? tomes - enchantments.GetEnchantCostInTom(c.level) : tomes);
  }
}

TEST_F(Enchanting, AnotherElementWaitsForADisenchantmentWhichGivesTheTomesBack) {
  auto entry = Entry(C::Archer, R::Rare, T::Armor);
  entry->IsEquiped = false;
  entry->EnchantmentType = E::Fire;
  entry->EnchantmentLevel = 3;
  // With no fire tomes left, the count after the disenchantment is the refund itself.
  enchantments.SetfireTomCount(0);
  const int32_t diamonds = state->Diamonds();

  // SetUp gave a million ice tomes, so no shortage is involved: the item stays at Fire 3 because
  // it already holds another element.
  state->EnchantCurrentItem(*entry, E::Ice, {});
  EXPECT_EQ(entry->EnchantmentType, E::Fire);
  EXPECT_EQ(entry->EnchantmentLevel, 3);

  int32_t successes = 0;
  state->DisenchantCurrentItem(*entry, SharedManager::ItemAction([&] { ++successes; }));
  EXPECT_EQ(entry->EnchantmentType, E::None);
  EXPECT_EQ(entry->EnchantmentLevel, 0);
  EXPECT_EQ(enchantments.fireTomCount(), 1 + 5 + 15) << "the tomes of levels 0 to 2";
  // The price goes by level 3, which the item had before it was reset to 0. The diamonds were read
  // before the refused Ice attempt, so this also shows that the attempt cost none.
  EXPECT_EQ(state->Diamonds(), diamonds - enchantments.GetDisenchantCostInDiamonds(3));
  EXPECT_EQ(successes, 1);

  // The call that was refused above now goes through, because the element is None. Ice starts at
  // level 1 and does not take over the old level 3.
  state->EnchantCurrentItem(*entry, E::Ice, {});
  EXPECT_EQ(entry->EnchantmentType, E::Ice);
  EXPECT_EQ(entry->EnchantmentLevel, 1);
  const auto saved = SavedEntry(C::Archer, R::Rare, T::Armor);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->EnchantmentType, E::Ice);
  EXPECT_EQ(saved->EnchantmentLevel, 1);
}

TEST_F(Enchanting, ShortGoldTomesOrDiamondsShowAMessageAndChangeNothing) {
  auto entry = Entry(C::Paladin, R::Common, T::Weapon);
  entry->EnchantmentType = E::Lightning;
  entry->EnchantmentLevel = 2;
  struct Case {
    const char* what;
    float gold;
    int tomes;
    int32_t diamonds;
    bool disenchant;
  };
  // Each row leaves one thing short and the other two plentiful. The item is at level 2, well
  // under the weapon's limit of 20, so that limit cannot be the cause of the refusal.
  for (const Case& c : {Case{"gold", 10, 1000000, 1000000, false}, Case{"tomes", 1e9f, 0, 1000000, false},
                        Case{"diamonds", 1e9f, 1000000, 10, true}}) {
    SCOPED_TRACE(c.what);
    state->SetGold(c.gold);
    state->SetDiamonds(c.diamonds);
    enchantments.SetlightningTomCount(c.tomes);
    // The message time is static and would still hold 2.5 from the round before, so without this
    // reset a missing message in the second or third round would go unnoticed.
    SharedManager::lastMessageTime = 0;
    if (c.disenchant)
      state->DisenchantCurrentItem(*entry, {});
    else
      state->EnchantCurrentItem(*entry, E::Lightning, {});
    EXPECT_EQ(entry->EnchantmentLevel, 2);
    EXPECT_EQ(entry->EnchantmentType, E::Lightning);
    EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
    EXPECT_FLOAT_EQ(state->Gold(), c.gold);
    EXPECT_EQ(state->Diamonds(), c.diamonds);
    EXPECT_EQ(enchantments.lightningTomCount(), c.tomes);
  }
}

TEST_F(Enchanting, PriceListsTakeTheirLastEntryPastTheEndAndInvestedTomesStopThere) {
  EXPECT_EQ(enchantments.GetEnchantCostInGold(0), 20000);
  EXPECT_EQ(enchantments.GetEnchantCostInGold(99), 2400000);
  // A level reads the price of the step leading up from it: 25 tomes take an item from 3 to 4. The
  // 21 tomes invested at level 3 are the prices of levels 0 to 2, 1 + 5 + 15, without this 25.
  EXPECT_EQ(enchantments.GetEnchantCostInTom(3), 25);
  EXPECT_EQ(enchantments.GetDisenchantCostInDiamonds(1), 100);
  EXPECT_EQ(enchantments.GetDisenchantCostInDiamonds(0), 0);
  EXPECT_EQ(enchantments.GetDisenchantCostInDiamonds(99), 11500);
  EXPECT_EQ(enchantments.GetInvestedTomsInItem(0), 0);
  EXPECT_EQ(enchantments.GetInvestedTomsInItem(3), 21);
  // 22 prices: at most the first 21 count.
  EXPECT_EQ(enchantments.GetInvestedTomsInItem(50), enchantments.GetInvestedTomsInItem(21));
  // The sum is 46396, and level 50 gives the same. Invested tomes are therefore capped, while a
  // single gold price asked for level 99 goes on answering with the last entry.
  EXPECT_EQ(enchantments.GetInvestedTomsInItem(21), 53396 - 7000);
}

// Gives a Reaper all that a mythic helmet takes: the recipe's resources, the diamonds and a
// legendary helmet at the ready level. A test then takes one of these away, or forges and looks at
// what is left.
class MythicForge : public Testing::ItemOperationsFixture {
 protected:
  void SetUp() override {
    ItemOperationsFixture::SetUp();
    requirement = GMCalculator::Items::Instance()->allMythicRequirements.at(T::Helmet);
    // An empty recipe would let the loops over it pass without checking anything, and begin() in
    // the creatability test would have no element to read. A fatal failure in SetUp keeps gtest
    // from running the test body.
    ASSERT_FALSE(requirement.itemRecipe.empty());
    resources = ItemResourcesManager::Instance();
    // The surplus of 2 of each resource, and of 5 diamonds below, makes the remainder after
    // forging a known number, so paying the exact price differs from emptying the stock.
    for (const auto& [type, amount] : requirement.itemRecipe) resources->allResourceItems[type].quantity = amount + 2;
    state->SetDiamonds(requirement.costInDiamonds + 5);
    Entry(C::Reaper, R::Legendary, T::Helmet)->ItemLevel = SharedManager::MythicReadyItemLevel;
  }
  MythicRequirement requirement;
  ItemResourcesManager* resources = nullptr;
};

TEST_F(MythicForge, CreatabilityAnswersTheFirstShortRequirement) {
  auto legendary = Entry(C::Reaper, R::Legendary, T::Helmet);
  EXPECT_EQ(state->IsMythicItemCreatable(T::Helmet, C::Reaper), SharedManager::MythicCreatable);
  legendary->ItemLevel = 48;
  EXPECT_FALSE(state->IsLegendaryItemMythicReady(T::Helmet, C::Reaper));
  EXPECT_EQ(state->IsMythicItemCreatable(T::Helmet, C::Reaper), SharedManager::MythicLegendaryLevelShort);
  // Level and diamonds are now both short and the answer is still the level, so the level is
  // looked at before the diamonds.
  state->SetDiamonds(0);
  EXPECT_EQ(state->IsMythicItemCreatable(T::Helmet, C::Reaper), SharedManager::MythicLegendaryLevelShort);
  legendary->ItemLevel = 49;
  EXPECT_EQ(state->IsMythicItemCreatable(T::Helmet, C::Reaper), SharedManager::MythicDiamondsShort);
  // The diamonds are still 0 here, yet the answer changes to the resources, so these come before
  // the diamonds too. One short ingredient is enough; the rest of the recipe is still in stock.
  resources->allResourceItems[requirement.itemRecipe.begin()->first].quantity = 0;
  EXPECT_EQ(state->IsMythicItemCreatable(T::Helmet, C::Reaper), SharedManager::MythicResourcesShort);
}

TEST_F(MythicForge, ForgingPaysTheRecipeAndDiamondsAndMakesANewLevelOneItem) {
  state->CreateMythicItem(T::Helmet, C::Reaper, true);

  auto mythic = Entry(C::Reaper, R::Mythic, T::Helmet);
  EXPECT_EQ(mythic->ItemLevel, 1);
  EXPECT_EQ(mythic->ItemQuantity, 1);
  EXPECT_TRUE(mythic->IsNew);
  EXPECT_EQ(state->Diamonds(), 5);
  // Each ingredient had its amount + 2, so 2 must remain whatever the amount was.
  for (const auto& [type, amount] : requirement.itemRecipe) EXPECT_EQ(resources->GetItemResource(type), 2);
  const auto saved = SavedEntry(C::Reaper, R::Mythic, T::Helmet);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ItemLevel, 1);
}

TEST_F(MythicForge, AMythicThatHoldsAPartOrRequirementsShortSpendNothing) {
  struct Case {
    const char* what;
    int64_t mythicParts;
    int32_t legendaryLevel;
  };
  // The first row has a ready legendary and enough of everything, so the single part on the mythic
  // entry is what stops the forging, even at item level 0. The second row has no part, and level
  // 48 is one short of the required 49.
  for (const Case& c : {Case{"already forged", 1, 49}, Case{"legendary too low", 0, 48}}) {
    SCOPED_TRACE(c.what);
    auto mythic = Entry(C::Reaper, R::Mythic, T::Helmet);
    mythic->ItemQuantity = c.mythicParts;
    Entry(C::Reaper, R::Legendary, T::Helmet)->ItemLevel = c.legendaryLevel;
    const int32_t diamonds = state->Diamonds();

    state->CreateMythicItem(T::Helmet, C::Reaper, true);

    EXPECT_EQ(mythic->ItemLevel, 0);
    EXPECT_EQ(mythic->ItemQuantity, c.mythicParts);
    EXPECT_EQ(state->Diamonds(), diamonds);
    for (const auto& [type, amount] : requirement.itemRecipe) EXPECT_EQ(resources->GetItemResource(type), amount + 2);
  }
}

TEST_F(MythicForge, TheForgeListsTheUnforgedMythicsOfUnlockedHeroesInListOrder) {
  // State 2 is a hero in the party, state 1 one that is unlocked but outside it. Both count for
  // the forge.
  Testing::SetRosterStates({{C::Mage, 2}, {C::Reaper, 1}});
  // Level 1 marks this armor as forged, so it is missing from the expected list: 2 heroes with 4
  // slots each, less 1, gives the 7 entries below.
  Entry(C::Mage, R::Mythic, T::Armor)->ItemLevel = 1;

  const auto toForge = state->GetItemsToForge();

  std::vector<std::pair<C, T>> seen;
  for (const auto& entry : toForge) seen.emplace_back(entry->ItemClass, entry->Type);
  const std::vector<std::pair<C, T>> expected = {{C::Mage, T::Weapon},      {C::Mage, T::Helmet},
                                                 {C::Mage, T::AdditionalGear}, {C::Reaper, T::Weapon},
                                                 {C::Reaper, T::Armor},     {C::Reaper, T::Helmet},
                                                 {C::Reaper, T::AdditionalGear}};
  EXPECT_EQ(seen, expected);
}

TEST_F(MythicForge, TheMythicSkillNeedsMythicItemsWornInAllFourSlots) {
  // Marks one rarity in the slot and clears the other four. The Common entries start out worn, so
  // without the clearing two rarities of a slot would be marked at once.
  auto wear = [&](T slot, R worn) {
    for (R rarity : {R::Common, R::Rare, R::Epic, R::Legendary, R::Mythic})
      Entry(C::Assassin, rarity, slot)->IsEquiped = rarity == worn;
  };
  for (T slot : {T::Weapon, T::Armor, T::Helmet}) wear(slot, R::Mythic);
  // Three mythic slots and a legendary one must not be enough; the later change of this one slot
  // is all that turns the skill on.
  wear(T::AdditionalGear, R::Legendary);
  EXPECT_FALSE(state->IsMythicSkillActive(C::Assassin));
  wear(T::AdditionalGear, R::Mythic);
  EXPECT_TRUE(state->IsMythicSkillActive(C::Assassin));
}

}  // namespace
