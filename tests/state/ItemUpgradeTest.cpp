// Item upgrades by parts and by ingots (with the diamond offer when the gold
// is short), evolution of parts into the next rarity, and smelting into
// ingots, on the central state's inventory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "balance/calculator/UpgradeCosts.h"
#include "combat/records/JsonEntity_Item.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/state/ItemOperationsFixture.h"

namespace {

using namespace Quenthal;
using C = EnumClass;
using R = EnumItemRarity;
using T = EnumItemType;

// Adds price lookups and a count of no-internet popups to the item operations fixture.
class ItemUpgrade : public Testing::ItemOperationsFixture {
 protected:
  // The member order matters: PricesOf fills the struct by position.
  struct Prices {
    int32_t gold, diamonds, parts;
  };
  // Prices depend on the entry's present level, rarity and tier. Tests set ItemLevel first and
  // call this before the upgrade; afterwards it would return the price of the following level.
  Prices PricesOf(const JsonEntity_Item& entry) const {
    return {costs->GetUpgradeCostGold(entry.ItemLevel, entry.Rarity, true, entry.Tier, true),
            costs->GetUpgradeCostDiamonds(entry.ItemLevel, entry.Rarity, true, entry.Tier),
            costs->GetUpgradeCostParts(entry.ItemLevel, entry.Rarity, entry.Tier)};
  }
  int32_t noInternetPopups = 0;
  // Stands in for the popup and only counts calls; it is declared after the counter it increments.
  NeighbourEntry<void()> noInternetEntry{N::ShowNoInternetPopup, [this] { ++noInternetPopups; }};
};

TEST_F(ItemUpgrade, ALevelZeroItemWithExactlyItsPartsPriceEndsAtLevelOneWithNoPartsSavedAndQueuedWhenWorn) {
  for (const bool worn : {true, false}) {
    SCOPED_TRACE(worn ? "worn" : "not worn");
    // The worn round comes first and queues the item, so without this the empty check of the
    // second round would see the leftover.
    state->listToEquip.clear();
    auto entry = Entry(C::Archer, R::Common, T::Armor);
    entry->IsEquiped = worn;
    entry->ItemLevel = 0;
    const Prices prices = PricesOf(*entry);
    // Exactly the price, the edge at which the upgrade is still allowed and no part remains.
    entry->ItemQuantity = prices.parts;
    // Stores the entry at level 0 first, so the level 1 read back later can only come from a save
    // made by the upgrade itself.
    state->SaveInventoryObjects();
    state->SetGold(static_cast<float>(prices.gold) + 3.0f);
    int32_t successes = 0;

    // With false as the second argument the upgrade refreshes the icons itself, which gives the
    // two refreshes counted at the end.
    state->UpgradeCurrentItem(*entry, false, SharedManager::ItemAction([&] { ++successes; }));

    EXPECT_EQ(entry->ItemLevel, 1);
    EXPECT_EQ(entry->ItemQuantity, 0) << "the item stays owned by its level";
    EXPECT_FLOAT_EQ(state->Gold(), 3.0f);
    EXPECT_EQ(successes, 1);
    const auto saved = SavedEntry(C::Archer, R::Common, T::Armor);
    // Fatal on failure because saved is dereferenced below.
    ASSERT_TRUE(saved);
    if (worn) {
      EXPECT_NE(std::find(state->listToEquip.begin(), state->listToEquip.end(), entry), state->listToEquip.end());
    } else {
      EXPECT_TRUE(state->listToEquip.empty());
    }
    EXPECT_EQ(saved->ItemLevel, 1) << "saved at once, as the gold is";
    EXPECT_EQ(saved->ItemQuantity, 0);
  }
  // These lists are not cleared between the rounds, so two entries mean one payment and one
  // upgrade event per round.
  ASSERT_EQ(payments.size(), 2u);
  EXPECT_EQ(payments[0].cause, "cardUpgrade");
  EXPECT_EQ(payments[0].currency, N::CurrencyGold);
  ASSERT_EQ(upgrades.size(), 2u);
  EXPECT_EQ(upgrades[0].name, "ArcherArmorCommon");
  EXPECT_EQ(upgrades[0].newLevel, 1);
  EXPECT_EQ(iconRefreshes, 2);
}

TEST_F(ItemUpgrade, TooFewPartsOrIngotsChangeNothingAndShowNothing) {
  auto entry = Entry(C::Mage, R::Rare, T::Weapon);
  const Prices prices = PricesOf(*entry);
  // One part short while gold is plentiful, so the parts alone cause the refusal; the zero ingots
  // do the same for the second call.
  entry->ItemQuantity = prices.parts - 1;
  state->SetGold(1e9f);
  state->Setingots(0);
  // Comparing the entry's whole JSON catches a change to any serialized field, not just level and
  // quantity.
  const std::string before = JsonEntity_Item::CreateJSON(*entry).ToJson();

  state->UpgradeCurrentItem(*entry, false, {});
  state->UpgradeCurrentItemByIngots(*entry, false, {});

  EXPECT_EQ(JsonEntity_Item::CreateJSON(*entry).ToJson(), before);
  EXPECT_FLOAT_EQ(state->Gold(), 1e9f);
  EXPECT_TRUE(mentor.empty());
  EXPECT_TRUE(payments.empty());
}

TEST_F(ItemUpgrade, TheDiamondOfferIsTheMissingShareOfTheDiamondPriceTruncatedAndAtLeastOne) {
  struct Case {
    float gold;
    int32_t goldPrice, diamondPrice, offer;
  };
  // Missing share times the diamond price: 30 of 100 gold missing gives 0.3 * 9 = 2.7, cut to 2.
  // With 99.9 gold the result is about 0.009, which would be cut to 0 and is raised to 1; the same
  // happens to 0.5 in the last case. Without any gold the full price of 9 is asked.
  for (const Case& c : {Case{70, 100, 9, 2}, Case{99.9f, 100, 9, 1}, Case{0, 100, 9, 9}, Case{50, 100, 1, 1}})
    EXPECT_EQ(SharedManager::DiamondsForMissingGold(c.gold, c.goldPrice, c.diamondPrice), c.offer)
        << c.gold << " of " << c.goldPrice;
}

TEST_F(ItemUpgrade, ShortGoldOffersDiamondsThroughTheMentorAndOnlyAConfirmationWithEnoughDiamondsUpgrades) {
  auto entry = Entry(C::Assassin, R::Epic, T::Helmet);
  entry->ItemLevel = 2;
  const Prices prices = PricesOf(*entry);
  // Four parts above the price, so the quantity of 4 at the end shows that the price was taken
  // exactly once.
  entry->ItemQuantity = prices.parts + 4;
  // Leaves about 30 % of the gold missing, which is what turns the upgrade into an offer.
  const float gold = static_cast<float>(prices.gold) * 0.7f;
  const int32_t offer = SharedManager::DiamondsForMissingGold(gold, prices.gold, prices.diamonds);
  state->SetGold(gold);
  // One diamond too few, so the first confirmation has to fail.
  state->SetDiamonds(offer - 1);

  state->UpgradeCurrentItem(*entry, false, {});
  ASSERT_EQ(mentor.size(), 1u);
  EXPECT_EQ(mentor[0].key, "ID_YOU_NEED_TO_PAY_GOLD_DIAMONDS");
  ASSERT_EQ(mentor[0].arguments.size(), 2u);
  EXPECT_EQ(mentor[0].arguments[1], std::to_string(offer));
  EXPECT_EQ(entry->ItemLevel, 2) << "nothing changes before the confirmation";
  // Fatal if empty, since the callback is invoked directly below.
  ASSERT_TRUE(mentor[0].onConfirm);

  mentor[0].onConfirm();
  EXPECT_EQ(entry->ItemLevel, 2) << "too few diamonds: the no-diamonds popup, nothing changed";
  EXPECT_FLOAT_EQ(state->Gold(), gold);

  // The same stored callback is run again. It looks at the diamonds when confirmed, not when the
  // offer was made, so it succeeds now and leaves 10.
  state->SetDiamonds(offer + 10);
  mentor[0].onConfirm();
  EXPECT_EQ(entry->ItemLevel, 3);
  EXPECT_EQ(entry->ItemQuantity, 4);
  EXPECT_FLOAT_EQ(state->Gold(), 0.0f) << "all the gold is spent";
  EXPECT_EQ(state->Diamonds(), 10);
  // A single payment is reported, in diamonds and at the offered price; the gold spent along with
  // it gets no entry of its own.
  ASSERT_EQ(payments.size(), 1u);
  EXPECT_EQ(payments[0].price, offer);
  EXPECT_EQ(payments[0].currency, N::CurrencyDiamonds);
  ASSERT_EQ(upgrades.size(), 1u);
  EXPECT_EQ(upgrades[0].diamondsCost, offer);
}

TEST_F(ItemUpgrade, AnUpgradeByIngotsPaysIngotsAndGoldAndLeavesThePartsAlone) {
  auto entry = Entry(C::Paladin, R::Rare, T::AdditionalGear);
  entry->IsEquiped = false;
  const Prices prices = PricesOf(*entry);
  // The ingot price is the parts price converted at the item's rarity, so it follows from the same
  // level and tier.
  const int64_t ingotPrice = costs->GetIngotsFromItemQuantity(prices.parts, R::Rare, false);
  entry->ItemQuantity = 1;
  state->SetGold(static_cast<float>(prices.gold));
  // Seven more than the price, and gold exactly at its price, so the leftovers show both amounts
  // taken.
  state->Setingots(ingotPrice + 7);

  // With true as the second argument the icon refresh is left to the caller.
  state->UpgradeCurrentItemByIngots(*entry, true, {});

  EXPECT_EQ(entry->ItemLevel, 1);
  EXPECT_EQ(entry->ItemQuantity, 1);
  EXPECT_EQ(state->ingots(), 7);
  EXPECT_FLOAT_EQ(state->Gold(), 0.0f);
  EXPECT_EQ(iconRefreshes, 0) << "the caller refreshes the icons itself";
}

TEST_F(ItemUpgrade, PaymentNamesRunClassSlotRarityAndTheNewLevelTogether) {
  auto entry = Entry(C::WeaponShield, R::Rare, T::Weapon);
  entry->ItemLevel = 4;
  const Prices prices = PricesOf(*entry);
  entry->ItemQuantity = prices.parts;
  state->SetGold(static_cast<float>(prices.gold));

  state->UpgradeCurrentItem(*entry, false, {});

  ASSERT_EQ(payments.size(), 1u);
  // The WeaponShield class appears as "Warrior" in payment names, and the level is the one
  // reached: 4 becomes Lvl5.
  EXPECT_EQ(payments[0].item, "WarriorWeaponRareLvl5");
  EXPECT_EQ(payments[0].price, prices.gold);
}

TEST_F(ItemUpgrade, ALegendaryUpgradeRaisesTheAchievementToTheShownLevel) {
  auto entry = Entry(C::Reaper, R::Legendary, T::Armor);
  // Stored levels start at zero and the shown one is one higher: the upgrade from 48 stores 49 and
  // the achievement gets 50.
  entry->ItemLevel = 48;
  const Prices prices = PricesOf(*entry);
  entry->ItemQuantity = prices.parts;
  state->SetGold(static_cast<float>(prices.gold));

  state->UpgradeCurrentItem(*entry, false, {});

  EXPECT_EQ(entry->ItemLevel, 49);
  EXPECT_EQ(achievements[N::UpgradeLegendaryAchievement], 50);
}

TEST_F(ItemUpgrade, EvolvingMovesWholeSetsAndKeepsOnlyThePartsLeftOver) {
  struct Case {
    int32_t level;
    int64_t parts, kept, rare;
  };
  // Five common parts make one rare part in the cases below.
  costs->evolveCost[R::Common] = 5;
  // At level 0 too the sets spent leave what is left and not a part more.
  for (const Case& c : {Case{0, 10, 0, 3}, Case{3, 10, 0, 3}, Case{0, 5, 0, 2}, Case{0, 12, 2, 3}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", parts " + std::to_string(c.parts));
    auto common = Entry(C::Spearman, R::Common, T::Weapon);
    auto rare = Entry(C::Spearman, R::Rare, T::Weapon);
    // Not worn: a worn level-0 item keeps a part (below).
    common->IsEquiped = false;
    common->ItemLevel = c.level;
    common->ItemQuantity = c.parts;
    // The next rarity must already be owned; with no part and no level the evolve would be
    // refused.
    rare->ItemQuantity = 1;
    int32_t successes = 0;

    state->EvolveCurrentItem(*common, false, SharedManager::ItemAction([&] { ++successes; }));

    EXPECT_EQ(common->ItemQuantity, c.kept);
    EXPECT_EQ(rare->ItemQuantity, c.rare);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(state->saveCharacterIsDirty);
    const auto saved = SavedEntry(C::Spearman, R::Rare, T::Weapon);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ItemQuantity, c.rare);
  }
  ASSERT_EQ(evolutions.size(), 4u);
  // amount counts the common parts spent and newAmount the rare parts gained: 10 and 2 in the
  // first case.
  EXPECT_EQ(evolutions[0].amount, 10);
  EXPECT_EQ(evolutions[0].newAmount, 2);
  EXPECT_EQ(evolveIcons, 4);
}

TEST_F(ItemUpgrade, EvolvingWithTooFewPartsOrANeverFoundRarityTellsWhyAndChangesNothing) {
  costs->evolveCost[R::Common] = 5;
  auto common = Entry(C::Shinobi, R::Common, T::Helmet);
  auto rare = Entry(C::Shinobi, R::Rare, T::Helmet);
  common->IsEquiped = false;
  // One part short of a set while the rare item is owned, so only the parts can be the reason.
  common->ItemQuantity = 4;
  rare->ItemQuantity = 1;
  state->EvolveCurrentItem(*common, false, {});
  // The roles are swapped: enough parts for a set, but the rare item has none and counts as never
  // found.
  common->ItemQuantity = 9;
  rare->ItemQuantity = 0;
  state->EvolveCurrentItem(*common, false, {});

  ASSERT_EQ(mentor.size(), 2u);
  EXPECT_EQ(mentor[0].key, "ID_YOU_NEED_TO_HAVE_PARTS");
  EXPECT_EQ(mentor[0].arguments, std::vector<std::string>{"5"});
  EXPECT_EQ(mentor[1].key, "ID_CANT_EVOLVE_ITEM");
  EXPECT_EQ(mentor[1].arguments, std::vector<std::string>{"Rare"});
  EXPECT_EQ(common->ItemQuantity, 9);
  EXPECT_EQ(rare->ItemQuantity, 0);
  EXPECT_TRUE(evolutions.empty());
}

// A worn item at level 0 is owned only through its parts: neither evolve
// path leaves it with none, so the hero never wears an item the inventory
// reads as never found.
TEST_F(ItemUpgrade, AnEvolveKeepsAWornLevelZeroItemOwned) {
  costs->evolveCost[R::Common] = 5;
  // The sets allowed for a worn level-0 item are those that leave at least one part. From 10 parts
  // two sets would leave 0, so one goes and 5 stay; from 11 two go and 1 stays. With 5 parts no
  // set can go, and the mentor asks for 6, the set of 5 plus the part to keep.
  struct Case {
    const char* what;
    bool worn;
    int32_t level;
    int64_t parts, kept, rare;
    const char* refusal;  // the parts the mentor asks for, when refused
  } cases[] = {
      {"worn, two sets exactly: one goes", true, 0, 10, 5, 2, nullptr},
      {"worn, two sets and one part: both go", true, 0, 11, 1, 3, nullptr},
      {"worn, one set exactly: refused", true, 0, 5, 5, 1, "6"},
      {"worn at level 1: owned by its level", true, 1, 10, 0, 3, nullptr},
      {"not worn: every set goes", false, 0, 10, 0, 3, nullptr},
  };
  for (const bool all : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(all ? "evolve all, " : "evolve one, ") + c.what);
      // Empties the whole inventory first, so EvolveAll and the readiness check have only this
      // pair to work on.
      for (const auto& entry : state->allItemsInInventory) entry->ItemQuantity = 0;
      auto common = Entry(C::Spearman, R::Common, T::Weapon);
      auto rare = Entry(C::Spearman, R::Rare, T::Weapon);
      common->IsEquiped = c.worn;
      common->ItemLevel = c.level;
      common->ItemQuantity = c.parts;
      rare->ItemQuantity = 1;
      mentor.clear();

      if (all)
        state->EvolveAll();
      else
        state->EvolveCurrentItem(*common, false, {});

      EXPECT_EQ(common->ItemQuantity, c.kept);
      EXPECT_EQ(rare->ItemQuantity, c.rare);
      // The mentor's message is checked for the single evolve only; in the EvolveAll round the
      // unchanged quantities are the evidence.
      if (c.refusal && !all) {
        ASSERT_EQ(mentor.size(), 1u);
        EXPECT_EQ(mentor[0].key, "ID_YOU_NEED_TO_HAVE_PARTS");
        EXPECT_EQ(mentor[0].arguments, std::vector<std::string>{c.refusal});
      }
      if (c.refusal) {
        EXPECT_FALSE(state->IsAnyItemRedyToEvolve()) << "an evolve it refuses is not offered";
      }
    }
  }
}

TEST_F(ItemUpgrade, EvolveAllCarriesPartsUpThroughTheRaritiesInOnePassAndSortsTheList) {
  costs->evolveCost[R::Common] = 5;
  costs->evolveCost[R::Rare] = 5;
  costs->evolveCost[R::Epic] = 5;
  costs->evolveCost[R::Legendary] = 5;
  auto common = Entry(C::Mage, R::Common, T::Armor);
  auto rare = Entry(C::Mage, R::Rare, T::Armor);
  auto epic = Entry(C::Mage, R::Epic, T::Armor);
  // A level above zero keeps the item owned without parts, so all 25 may go even if it is worn.
  common->ItemLevel = 2;
  // 25 common parts are 5 sets, raising rare from 3 to 8; 8 is one set with 3 left, raising epic
  // from 0 to 1. Rare has too few parts of its own at first, so this works only when the lower
  // rarity is handled before the higher one.
  common->ItemQuantity = 25;
  rare->ItemQuantity = 3;
  // Epic holds no parts but counts as found through its level, so it can receive the evolved part.
  epic->ItemLevel = 1;
  epic->ItemQuantity = 0;
  ASSERT_TRUE(state->IsAnyItemRedyToEvolve());

  state->EvolveAll();

  EXPECT_EQ(common->ItemQuantity, 0);
  EXPECT_EQ(rare->ItemQuantity, 3);
  EXPECT_EQ(epic->ItemQuantity, 1);
  EXPECT_FALSE(state->IsAnyItemRedyToEvolve());
  EXPECT_EQ(evolveAllButtonOuts, 1);
  // The check needs only rarities that do not fall along the list; the order within one rarity is
  // left open.
  EXPECT_TRUE(std::is_sorted(state->allItemsInInventory.begin(), state->allItemsInInventory.end(),
                             [](const auto& a, const auto& b) { return a->Rarity < b->Rarity; }));
  const auto saved = SavedEntry(C::Mage, R::Epic, T::Armor);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ItemQuantity, 1);
  EXPECT_TRUE(evolutions.empty()) << "the pass reports nothing";
}

TEST_F(ItemUpgrade, SmeltingAnUpgradedItemOfOnePartSmeltsEverythingInvestedAndReturnsItToLevelZero) {
  auto entry = Entry(C::Archer, R::Rare, T::Helmet);
  entry->IsEquiped = false;
  entry->ItemLevel = 3;
  entry->ItemQuantity = 1;
  // Computed before the smelt, because the total includes the parts invested in levels and the
  // call resets the level.
  const int64_t ingots = costs->GetIngotsFromItemQuantity(costs->GetTotalItemQuantity(*entry), R::Rare, false);
  state->SetGold(1e7f);
  state->Setingots(5);

  // Zero parts asked is accepted here because the upgraded item holds a single part. With five
  // held, the same request is refused further down.
  state->ConvertItemsToIngots(*entry, 0, false, {});

  EXPECT_EQ(entry->ItemLevel, 0);
  // The item ends at level 0 with one part, which is what keeps it owned.
  EXPECT_EQ(entry->ItemQuantity, 1);
  EXPECT_EQ(state->ingots(), 5 + ingots);
  // Smelting costs gold; only the fact that some was taken is checked, not how much.
  EXPECT_LT(state->Gold(), 1e7f);
  const auto saved = SavedEntry(C::Archer, R::Rare, T::Helmet);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ItemLevel, 0);
}

TEST_F(ItemUpgrade, SmeltingSomePartsTakesThemAndPaysTheirIngots) {
  struct Case {
    int32_t level;
    int64_t held, asked, left, smelted;
  };
  // At level 2 all five parts may go, since the level keeps the item owned. At level 0 one part
  // stays: asking for 4 of 4 smelts 3 and leaves 1, while 2 of 4 is taken in full.
  for (const Case& c : {Case{2, 5, 3, 2, 3}, Case{2, 5, 5, 0, 5}, Case{0, 4, 4, 1, 3}, Case{0, 4, 2, 2, 2}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.asked) + " of " +
                 std::to_string(c.held));
    auto entry = Entry(C::Reaper, R::Epic, T::Weapon);
    entry->ItemLevel = c.level;
    entry->ItemQuantity = c.held;
    state->SetGold(1e7f);
    state->Setingots(0);

    state->ConvertItemsToIngots(*entry, c.asked, false, {});

    EXPECT_EQ(entry->ItemQuantity, c.left);
    EXPECT_EQ(entry->ItemLevel, c.level);
    // Ingots are paid for the parts really smelted, which can be one fewer than asked.
    EXPECT_EQ(state->ingots(), costs->GetIngotsFromItemQuantity(c.smelted, R::Epic, false));
  }
}

TEST_F(ItemUpgrade, SmeltingMorePartsThanHeldOrFewerThanOneIsRefusedAndChangesNothing) {
  struct Case {
    int32_t level;
    int64_t held, asked;
  };
  // At either level the request must lie between one and the number held; beyond that it is
  // refused outright, not cut down to what is there.
  for (const Case& c : {Case{2, 5, 6}, Case{2, 5, 0}, Case{2, 5, -3}, Case{0, 3, 4}, Case{0, 3, -1},
                        Case{0, 0, 0}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.asked) + " of " +
                 std::to_string(c.held));
    auto entry = Entry(C::Shinobi, R::Rare, T::Armor);
    entry->ItemLevel = c.level;
    entry->ItemQuantity = c.held;
    // Saved with this case's values first, so the later comparison would show any write made by a
    // refused call.
    state->SaveInventoryObjects();
    const std::string saved = SavedInventory();
    state->SetGold(1e7f);
    state->Setingots(9);
    bool succeeded = false;

    state->ConvertItemsToIngots(*entry, c.asked, false, SharedManager::ItemAction([&] { succeeded = true; }));

    EXPECT_EQ(entry->ItemQuantity, c.held);
    EXPECT_EQ(entry->ItemLevel, c.level);
    EXPECT_EQ(state->ingots(), 9);
    EXPECT_FLOAT_EQ(state->Gold(), 1e7f);
    EXPECT_EQ(SavedInventory(), saved);
    EXPECT_FALSE(succeeded);
  }
}

TEST_F(ItemUpgrade, ClassTotalsSkipWornEntriesUnlessAskedAndKeepOnePartOfLevelZeroOnes) {
  // Other classes keep their parts, as the totals are asked for Archer only.
  for (const auto& entry : state->allItemsInInventory)
    if (entry->ItemClass == C::Archer) entry->ItemQuantity = 0;
  auto worn = Entry(C::Archer, R::Common, T::Weapon);
  auto spare = Entry(C::Archer, R::Rare, T::Weapon);
  worn->IsEquiped = true;
  worn->ItemQuantity = 4;
  spare->IsEquiped = false;
  spare->ItemQuantity = 3;
  state->SetGold(1e9f);

  int64_t price = 0, ingots = 0;
  state->GetCostConvertPerClass(C::Archer, price, ingots, false);
  // The worn common item is left out, and the rare one gives 3 - 1 = 2 parts because a level-0
  // item keeps one.
  EXPECT_EQ(ingots, costs->GetIngotsFromItemQuantity(2, R::Rare, false));
  // Uses the same output variables again. The expected value is the plain total, so the call
  // starts from zero and does not add to what they held.
  state->GetCostConvertPerClass(C::Archer, price, ingots, true);
  // The worn item now joins with 4 - 1 = 3 common parts; being worn does not change the one part
  // kept.
  EXPECT_EQ(ingots, costs->GetIngotsFromItemQuantity(2, R::Rare, false) +
                        costs->GetIngotsFromItemQuantity(3, R::Common, false));
  EXPECT_GT(price, 0);
}

TEST_F(ItemUpgrade, OfflineEveryOperationShowsTheNoInternetPopupAndChangesNothing) {
  costs->evolveCost[R::Common] = 5;
  auto entry = Entry(C::Archer, R::Common, T::Weapon);
  // Parts, gold, ingots and an owned rare item are all plentiful, so being offline is the only
  // thing that can stop the five calls.
  entry->ItemQuantity = 500;
  Entry(C::Archer, R::Rare, T::Weapon)->ItemQuantity = 1;
  // Saved before going offline, so the comparison at the end shows that no call wrote the
  // inventory.
  state->SaveInventoryObjects();
  const std::string saved = SavedInventory();
  state->SetGold(1e9f);
  state->Setingots(1000000);
  network.Set(false);

  state->UpgradeCurrentItem(*entry, false, {});
  state->UpgradeCurrentItemByIngots(*entry, false, {});
  state->EvolveCurrentItem(*entry, false, {});
  state->EvolveAll();
  state->ConvertItemsToIngots(*entry, 10, false, {});

  // One popup per call, including EvolveAll, which acts on the whole inventory.
  EXPECT_EQ(noInternetPopups, 5);
  EXPECT_EQ(entry->ItemQuantity, 500);
  EXPECT_EQ(entry->ItemLevel, 0);
  EXPECT_EQ(SavedInventory(), saved);
  EXPECT_FLOAT_EQ(state->Gold(), 1e9f);
}

}  // namespace
