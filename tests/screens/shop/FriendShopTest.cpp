// The friend shop: its first roll and stored form, the gold of its pack, the
// purchase of each slot for hearts with its refusals, and the day change.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/shop/FriendShopManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/QuickFightGold.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using PopupTests::PopupFixture;
using Shop = FriendShopManager;
using Slot = Shop::FriendShop;
using Product = Shop::FriendShopProductType;

// The fixture runs the shop against a fake cloud core and fake remote settings, with a fresh
// SharedManager and shop for each test. Tests reach the slots directly and change their fields to
// get fixed numbers.
class FriendShopTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    // The fake is built on the base fixture's host, so it comes after the base set-up and is reset
    // before the base tear-down.
    cloud.emplace(host);
    cloud->data->canSave = true;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    shop = Engine::GameObject::Create("FriendShop")->AddComponent<Shop>();
    // After this step the slots are already filled: the first test reads them without calling
    // LoadFriendShop itself.
    Step();
  }
  void TearDown() override {
    // The save manager is reached through a shared instance, so points set by the day change test
    // would otherwise still be stored for the next test.
    Save().DeleteKey(Shop::ReceivedPointsKey);
    cloud.reset();
    PopupFixture::TearDown();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The default text tells a key that was never stored from one stored as an empty string.
  std::string Stored(const char* key) { return Save().GetStringFromCore(key, "<none>"); }
  // Answers the saves still waiting, then counts every save asked.
  size_t SettledSaves() {
    while (!cloud->data->pending.empty()) cloud->data->Complete(true);
    // The total includes the saves asked during set-up, so a test compares two readings instead of
    // expecting a fixed number.
    return cloud->data->saveRequests.size();
  }

  Testing::RemoteParametersFake remote;
  // An optional lets SetUp choose when the fake is built and TearDown destroy it before the
  // fixture itself goes.
  std::optional<Testing::CloudSaveCore> cloud;
  SharedManager* shared = nullptr;
  Shop* shop = nullptr;
};

TEST_F(FriendShopTest, AFirstStartRollsThreeOpenSlotsFromTheBuiltInSettingsAndSavesThem) {
  // The game state's set-up has loaded the friend shop of this new profile.
  ASSERT_TRUE(SharedManagerNeighbours::LoadFriendShop);
  EXPECT_EQ(shop->friendShopSlot1.productType, Product::Gold);
  EXPECT_EQ(shop->friendShopSlot1.cost, 25);
  // The amount follows the player's level gold, so it is compared with the shop's own calculation
  // and not with a literal.
  EXPECT_EQ(shop->friendShopSlot1.amount, shop->GetGoldInPack());
  EXPECT_EQ(shop->friendShopSlot2, (Slot{25, 1, Product::Ticket, EnumChestType::Regular, false}));
  EXPECT_EQ(shop->friendShopSlot3, (Slot{100, 1, Product::Chest, EnumChestType::BigItems, false}));
  // The stored form writes enums as numbers: productType 1 is Chest and chestType 5 is BigItems.
  // Renumbering either enum would change the meaning of slots already saved.
  EXPECT_EQ(Stored(Shop::Slot3Key), R"({"cost":100,"amount":1,"productType":1,"chestType":5,"purchased":false})");
  const size_t saves = SettledSaves();
  shop->SetNewFriendShop();
  EXPECT_GT(SettledSaves(), saves) << "a roll is saved at once";

  // A later start reads the stored slots rather than rolling again.
  Save().SetStringFromCore(Shop::Slot2Key, R"({"cost":7,"amount":3,"productType":2,"chestType":0,"purchased":true})");
  // Cost 7, amount 3 and the purchased flag all differ from what a roll gives, so a reload that
  // rolled again could not match.
  shop->LoadFriendShop();
  EXPECT_EQ(shop->friendShopSlot2, (Slot{7, 3, Product::Ticket, EnumChestType::Regular, true}));
}

TEST_F(FriendShopTest, TheSettingsKeepTheirDefaultsForKeysTheDocumentLacks) {
  remote.remote["_GAME_FRIEND_SHOP_PARAMS"] = R"({"goldPrice":40,"chestType":15})";
  shop->LoadFriendShop();
  // Set-up has already rolled with the built-in settings, so the new document shows in the slots
  // only after a load, which reads it, and a fresh roll, which applies it.
  shop->SetNewFriendShop();
  EXPECT_EQ(shop->friendShopParams.goldPrice, 40);
  EXPECT_EQ(shop->friendShopSlot1.cost, 40);
  // Defaults for single missing keys are not the built-in settings used when there is no document
  // at all. There the ticket and chest slots cost 25 and 100; here the missing prices become 100
  // and 300.
  EXPECT_EQ(shop->friendShopParams.ticketPrice, 100);
  EXPECT_EQ(shop->friendShopParams.chestPrice, 300);
  EXPECT_EQ(shop->friendShopSlot3.chestType, EnumChestType::Sparking);
}

TEST_F(FriendShopTest, ThePackGoldIsTheLevelGoldTimesTheModifierCutToAMultipleOfFive) {
  struct Case {
    int32_t modifier, levelGold, expected;
  };
  // The product is rounded down, not to the nearest five: 3 x 37 = 111 gives 110, and 1 x 4 = 4
  // gives 0. A zero modifier gives 0 whatever the level gold.
  const Case cases[] = {{5, 37, 185}, {5, 38, 190}, {3, 37, 110}, {1, 4, 0}, {0, 500, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.modifier) + " x " + std::to_string(c.levelGold));
    shop->friendShopParams.goldModifier = c.modifier;
    EXPECT_EQ(shop->GoldInPackFor(c.levelGold), c.expected);
  }
}

TEST_F(FriendShopTest, TheGoldSlotHoldsGoldWhereAQuickFightPaysNothing) {
  StoryManager::SetLastPassedLevelMain(0);
  const GMCalculator::LevelRewards* rewards = Testing::WithQuickFightGold(0);
  ASSERT_NE(rewards, nullptr);
  // This confirms that the quick fight really pays 0, so the amount checked next can only come
  // from the fallback to kLeastGold.
  ASSERT_EQ(rewards->GetGold(1, EnumGameplayMode::Quickfight, true, false, false, false), 0);
  EXPECT_EQ(shop->GetGoldInPack(), shop->GoldInPackFor(GMCalculator::LevelRewards::kLeastGold));
  // The equality above would also hold if both sides were cut to 0, as 1 x 4 is, so the pack is
  // checked to hold something.
  EXPECT_GT(shop->GetGoldInPack(), 0);
}

TEST_F(FriendShopTest, EachSlotGrantsItsGoodsForExactlyItsPriceOnce) {
  shop->LoadFriendShop();
  // Fixed amounts replace the rolled ones, because the rolled gold depends on the level. The costs
  // stay at 25 for gold and 25 for the ticket.
  shop->friendShopSlot1.amount = 185;
  shop->friendShopSlot2.amount = 2;
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  tower->SetTickets(1);
  shared->SetGold(10);

  SharedManager::Sethearts(25);
  EXPECT_TRUE(shop->PurchaseSlot(0));
  EXPECT_EQ(SharedManager::hearts(), 0) << "exactly enough hearts leave none";
  // 10 gold held plus the 185 in the slot.
  EXPECT_EQ(shared->Gold(), 195);
  EXPECT_TRUE(shop->friendShopSlot1.purchased);
  // The flag is written to storage as part of the purchase, so loading the shop again does not
  // reopen the slot.
  EXPECT_NE(Stored(Shop::Slot1Key).find("\"purchased\":true"), std::string::npos);

  SharedManager::Sethearts(60);
  EXPECT_TRUE(shop->PurchaseSlot(1));
  EXPECT_EQ(tower->tickets(), 3);
  EXPECT_EQ(SharedManager::hearts(), 35);
  // 35 hearts would still pay the price of 25, so it is the purchased flag that refuses here, not
  // a lack of hearts.
  EXPECT_FALSE(shop->PurchaseSlot(1)) << "a bought slot is refused";
  EXPECT_EQ(SharedManager::hearts(), 35);
  EXPECT_EQ(tower->tickets(), 3);
}

TEST_F(FriendShopTest, TooFewHeartsOrNoPriceRefuseWithoutTakingAnything) {
  shop->LoadFriendShop();
  // One heart short of the gold slot's price of 25.
  SharedManager::Sethearts(24);
  EXPECT_FALSE(shop->PurchaseSlot(0));
  EXPECT_EQ(SharedManager::hearts(), 24);
  EXPECT_FALSE(shop->friendShopSlot1.purchased);

  // With a cost of 0 the 24 hearts would be enough, so a check of hearts alone would hand out the
  // ticket for nothing.
  shop->friendShopSlot2.cost = 0;
  EXPECT_FALSE(shop->PurchaseSlot(1)) << "a slot without a price sells nothing";
  // Valid slot indexes are 0 to 2; 3 is refused and does not fall through to a slot.
  EXPECT_FALSE(shop->PurchaseSlot(3));
  EXPECT_EQ(SharedManager::hearts(), 24);
}

TEST_F(FriendShopTest, TheChestSlotQueuesAChestNotBoughtAndRefusesASecondTap) {
  shop->LoadFriendShop();
  // 250 pays the chest's 100 twice over, so the second tap is refused for the purchased flag and
  // not for the hearts.
  SharedManager::Sethearts(250);
  EXPECT_TRUE(shop->PurchaseSlot(2));
  EXPECT_EQ(SharedManager::hearts(), 150);
  // The chest popup is queued and not opened inside PurchaseSlot, so the host has to run until it
  // comes to the front.
  ASSERT_TRUE(host.RunUntil([&] { return FrontChest() != nullptr; }, 100));
  EXPECT_EQ(FrontChest()->currentChestType, EnumChestType::BigItems);
  EXPECT_FALSE(FrontChest()->isBought);
  EXPECT_FALSE(FrontChest()->isFromGame);
  EXPECT_FALSE(shop->PurchaseSlot(2));
  EXPECT_EQ(SharedManager::hearts(), 150);
}

TEST_F(FriendShopTest, TheDayChangeZeroesTheReceivedHeartsAndReopensAllThree) {
  shop->LoadFriendShop();
  // The three slots cost 25 + 25 + 100 = 150, which leaves 850 for buying again after the day
  // change.
  SharedManager::Sethearts(1000);
  for (int32_t slot = 0; slot < 3; ++slot) ASSERT_TRUE(shop->PurchaseSlot(slot));
  Shop::SetreceivedPoints(12);
  // The day change reaches the shop through a hook that can be empty, so it is checked before the
  // call.
  ASSERT_TRUE(SharedManagerNeighbours::FriendShopOnDayChange);
  SharedManagerNeighbours::FriendShopOnDayChange();
  EXPECT_EQ(Shop::receivedPoints(), 0);
  for (const Slot* slot : {&shop->friendShopSlot1, &shop->friendShopSlot2, &shop->friendShopSlot3})
    EXPECT_FALSE(slot->purchased);
  // The reopened slots are stored as well, so a restart on the new day does not bring back
  // yesterday's purchased flags.
  EXPECT_EQ(Stored(Shop::Slot3Key), shop->friendShopSlot3.ToJson());
  EXPECT_TRUE(shop->PurchaseSlot(0));
}

}  // namespace
