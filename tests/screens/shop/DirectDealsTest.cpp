/*
 * Checks how the direct deals are rolled, saved, loaded and refreshed, and how their records pass
 * through JSON. The fixture tests steer a roll by two inputs: the last passed story level, which
 * opens slots, and the first random draw, which decides the legendary day. A roll fills numbered
 * slots on the manager, and a slot can be filled without being on sale. Loading prefers the saved
 * slots and rolls only when there are none. The record tests at the end need no fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "balance/calculator/Items.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "config/tuning/ShopTunables.h"
#include "screens/shop/DirectDealsManager.h"
#include "tests/screens/shop/ShopTestFixture.h"

namespace {

using namespace Quenthal;
using Deal = DirectDealsManager::DirectDeal;
using DealType = DirectDealsManager::DirectDealType;
using CostType = DirectDealsManager::DirectDealCostType;

// The deals over the shop fixture: its scripted random source decides the
// legendary day by the first draw of a roll.
class DirectDeals : public Testing::ShopFixture {
 protected:
  // The base set-up runs first because the deals are added to the world it prepares. The
  // parameters are then parsed from the tuning value, so the rolls below use configured prices and
  // modifiers and not a bare record's.
  void SetUp() override {
    ShopFixture::SetUp();
    deals = Engine::GameObject::Create("DirectDeals")->AddComponent<DirectDealsManager>();
    deals->directDealParams = DirectDealsManager::DirectDealParams::FromJson(
        PMBindings::Tuning::Read(PMBindings::Tuning::Shop::DIRECT_DEALS_PARAMS));
  }
  // The level is set and the draw queued before the roll, which reads both. The shipped legendary
  // chance is 20, so a draw of 0 falls inside it and 99 outside.
  void Roll(int32_t level, bool legendaryDay) {
    StoryManager::SetLastPassedLevelMain(level);
    random->PushInt(legendaryDay ? 0 : 99);
    deals->SetNewDirectDeals();
  }
  // Slots count from 1. A slot without a deal and a slot whose deal is not available both read as
  // not on sale, so callers need not check for a value first.
  bool OnSale(int32_t slot) { return deals->Slot(slot)->has_value() && (*deals->Slot(slot))->available; }

  DirectDealsManager* deals = nullptr;
};

TEST_F(DirectDeals, TheResourcesAndTomesSlotsOpenAtTheirUnlockLevels) {
  struct Case {
    int32_t level;
    bool resources, tomes;
  };
  // The levels sit on both sides of each threshold: 9 and 10 for slot 5, 59 and 60 for slot 6.
  for (const Case& c : {Case{9, false, false}, Case{10, true, false}, Case{59, true, false}, Case{60, true, true}}) {
    SCOPED_TRACE(c.level);
    Roll(c.level, false);
    EXPECT_EQ(OnSale(5), c.resources);
    EXPECT_EQ(OnSale(6), c.tomes);
    // The slot's members are read only when it is expected to be on sale, since an empty optional
    // must not be dereferenced.
    if (c.resources) {
      EXPECT_EQ(deals->directDealSlot5->directDealType, DealType::Resources);
      EXPECT_EQ(deals->directDealSlot5->costType, CostType::Diamonds);
      EXPECT_EQ(deals->directDealSlot5->cost, 600);
    }
    if (c.tomes) {
      EXPECT_EQ(deals->directDealSlot6->directDealType, DealType::Books);
    }
  }
}

TEST_F(DirectDeals, ALegendaryDaySwapsTheCommonSlotForTheLegendaryOne) {
  // The legendary roll comes first and the plain one follows on the same manager, so the second
  // pass also proves that a new roll takes slot 4 off sale and puts slot 1 back.
  for (const bool legendary : {true, false}) {
    SCOPED_TRACE(legendary ? "legendary day" : "plain day");
    Roll(20, legendary);
    EXPECT_EQ(OnSale(1), !legendary);
    EXPECT_TRUE(OnSale(2));
    EXPECT_TRUE(OnSale(3));
    EXPECT_EQ(OnSale(4), legendary);
    // Of the first four slots three are on sale on either kind of day: 2, 3 and 4 on a legendary
    // one, 1, 2 and 3 on a plain one.
    int onSale = 0;
    for (int32_t slot = 1; slot <= 4; ++slot) {
      onSale += OnSale(slot);
      // This must stop the test when it fails, because the next line dereferences the slot.
      ASSERT_TRUE(deals->Slot(slot)->has_value()) << "slot " << slot << " is filled and priced all the same";
      EXPECT_GE((*deals->Slot(slot))->amount, 1);
    }
    EXPECT_EQ(onSale, 3);
    // The common slot is always priced in gold at the default 100 percent.
    EXPECT_EQ(deals->directDealSlot1->costType, CostType::Gold);
    EXPECT_EQ(deals->directDealSlot1->cost, 500);
    EXPECT_TRUE(deals->showDirectDealToast && deals->newDirectDeals);
  }
}

TEST_F(DirectDeals, SkinShardsAndBasicResourcesAreCutToWhatTheySell) {
  // The arguments are the shards needed, the shards owned and the amount a deal sells. With 5
  // needed and 4 owned, one is missing and the 2 are cut to 1; with 10 missing, the full 2 remain.
  EXPECT_EQ(DirectDealsManager::SkinDealAmount(5, 4, 2), 1) << "one shard missing";
  EXPECT_EQ(DirectDealsManager::SkinDealAmount(10, 0, 2), 2);
  // The skin price counts per shard, so the cut deal costs 150 for its single shard and not the
  // price of two.
  EXPECT_EQ(deals->directDealParams.skinCostInDiamonds * DirectDealsManager::SkinDealAmount(5, 4, 2), 150);
  // Types 13 and 12 are scaled by the modifier, 6 * 0.5 = 3, while type 11 ignores it and keeps 6.
  EXPECT_EQ(DirectDealsManager::ResourceAmount(static_cast<ItemResourceType>(13), 6, 0.5f), 3);
  EXPECT_EQ(DirectDealsManager::ResourceAmount(static_cast<ItemResourceType>(12), 6, 0.5f), 3);
  EXPECT_EQ(DirectDealsManager::ResourceAmount(static_cast<ItemResourceType>(11), 6, 0.5f), 6);
}

TEST_F(DirectDeals, SavedSlotsAreReadBackAndNeverRolledAtLoad) {
  // Level 60 opens slots 5 and 6 as well, so all six slots hold a deal to compare.
  Roll(60, false);
  const std::optional<Deal> saved[6] = {deals->directDealSlot1, deals->directDealSlot2, deals->directDealSlot3,
                                        deals->directDealSlot4, deals->directDealSlot5, deals->directDealSlot6};
  deals->showDirectDealToast = false;
  // With the slots emptied in memory, the saved text is the only place the deals can come back
  // from.
  for (int32_t slot = 1; slot <= 6; ++slot) deals->Slot(slot)->reset();

  deals->LoadDirectDeals();
  EXPECT_TRUE(deals->directDealsAreSet);
  EXPECT_FALSE(deals->showDirectDealToast) << "no new roll";
  for (int32_t slot = 1; slot <= 6; ++slot) EXPECT_EQ(*deals->Slot(slot), saved[slot - 1]) << "slot " << slot;

  // A slot saved as null reads as no deal.
  Save().SetStringFromCore(DirectDealsManager::SlotKey(2), "null");
  deals->LoadDirectDeals();
  EXPECT_FALSE(deals->directDealSlot2);
}

TEST_F(DirectDeals, AFirstLoadRollsAndTheDayChangeGivesBackTheRefreshes) {
  // Level 20 is past slot 5's threshold of 10, so that slot serves as the sign that a roll took
  // place. Nothing has been saved yet, which is why the load rolls.
  StoryManager::SetLastPassedLevelMain(20);
  deals->LoadDirectDeals();
  EXPECT_TRUE(deals->directDealsAreSet);
  EXPECT_TRUE(deals->directDealSlot5.has_value());
  EXPECT_FALSE(Save().GetStringFromCore(DirectDealsManager::SlotKey(5), "").empty()) << "saved at once";

  // The count is put at 0 and the remote limit at 3, so a result of 3 can only come from the day
  // change reading the limit again.
  deals->resetsAvailable = 0;
  remote.remote["_GAME_RESET_DIRECT_DEAL_LIMIT"] = "3";
  deals->showDirectDealToast = false;
  // The call goes through the shop and not the deals component, as it must reach the fixture's
  // deals from there.
  shop->SetNewDirectDeals();
  EXPECT_EQ(static_cast<int32_t>(deals->resetsAvailable), 3);
  EXPECT_TRUE(deals->showDirectDealToast) << "a new set";
}

// An unbought item deal refreshed at a level whose parts round to none
// still sells one part: a deal of none would take its price for nothing.
TEST_F(DirectDeals, ARefreshedItemDealNeverSellsNothing) {
  Roll(20, false);
  // Slot 2 is marked as bought and its amount noted, so the refresh has one deal to leave alone
  // next to the unbought ones it recomputes.
  deals->directDealSlot2->purchased = true;
  const int32_t bought = deals->directDealSlot2->amount;
  // A small remote modifier: a hundredth of the level's common parts rounds
  // down to none.
  deals->directDealParams.itemsQuantityCommonModifier = 0.01f;
  const auto* items = GMCalculator::Items::Instance();
  ASSERT_NE(items, nullptr);
  const int64_t q = items->GetItemQuantity(EnumItemType::Weapon, EnumItemRarity::Common,
                                           StoryManager::LastPassedLevelMain_ForRewards() + 1, true);
  // Confirms that the chosen modifier still rounds to nothing, since otherwise the minimum of 1
  // would go untested. The cast drops the fraction and the integer division steps down to a
  // multiple of 5: a quantity of 400 would give 4, and 4 / 5 * 5 is 0.
  ASSERT_EQ(static_cast<int32_t>(0.01f * static_cast<float>(q)) / 5 * 5, 0) << "the case the fault showed in";
  deals->RefreshDirectDealsAmounts();
  EXPECT_EQ(deals->directDealSlot1->amount, 1);
  EXPECT_EQ(deals->directDealSlot2->amount, bought) << "a bought deal keeps what it sold";
  EXPECT_GE(deals->directDealSlot3->amount, 1);
}

TEST(DirectDealRecord, ASlotSurvivesItsJsonText) {
  // The members get values that can be told from a fresh record's, such as a cost of 25000 against
  // the default 14000, so one lost on the way through the text would show.
  Deal deal;
  deal.cost = 25000;
  deal.costType = CostType::Diamonds;
  deal.directDealType = DealType::Item;
  deal.amount = 7;
  deal.itemClass = EnumClass::Mage;
  deal.itemType = EnumItemType::Armor;
  deal.itemRarity = EnumItemRarity::Legendary;
  deal.purchased = true;
  deal.available = true;
  deal.resourceType = static_cast<ItemResourceType>(5);
  deal.bookType = EnchantmentType::Fire;
  EXPECT_EQ(Deal::FromJson(deal.ToJson()), deal);
  // A null or broken text gives no deal at all, whereas an empty object gives a deal made of
  // defaults.
  EXPECT_FALSE(Deal::FromJson("null"));
  EXPECT_FALSE(Deal::FromJson("{broken"));
  // The constructed record's values where the text lacks a member.
  EXPECT_EQ(Deal::FromJson("{}")->cost, 14000);
}

TEST(DirectDealRecord, ParametersKeepAFreshRecordsValuesForMissingMembers) {
  // Only two members are given; the others must keep what a fresh record holds.
  const auto p = DirectDealsManager::DirectDealParams::FromJson(R"({"skinAmount":3,"itemsQuantityEpicModifier":2.5})");
  EXPECT_EQ(p.skinAmount, 3);
  EXPECT_FLOAT_EQ(p.itemsQuantityEpicModifier, 2.5f);
  EXPECT_EQ(p.priceInGoldSlotLegendary, 14000);
  EXPECT_EQ(p.booksAmount, 4);
  const auto shipped = DirectDealsManager::DirectDealParams::FromJson(
      PMBindings::Tuning::Shop::DIRECT_DEALS_PARAMS.defaultValue);
  // The shipped text says 25000 where a fresh record says 14000, so this also shows that the text
  // was really parsed and did not fall back to the defaults.
  EXPECT_EQ(shipped.priceInGoldSlotLegendary, 25000);
  EXPECT_EQ(shipped.priceInGoldChanceLegendary, 20);
  EXPECT_EQ(shipped.resourceAmount, 6);
}

}  // namespace
