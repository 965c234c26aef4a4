// The friends popup's shop tab and its count of hearts received today: the
// tab sets its three cards up from the friend shop's slots only once the
// friends manager has handled the cloud connection, and again on new slots,
// and the hearts the service credits reach the friend shop's count, the
// player's hearts (saved) and the popup's counter.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "net/cloud/friends/FriendsModule.h"
#include "net/social/FriendsManager.h"
#include "screens/shop/FriendShopManager.h"
#include "screens/shop/UIShopDirectDeal.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemGoldPack.h"
#include "screens/social/FriendsPopupController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudUsers.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Slot = FriendShopManager::FriendShop;
using Product = FriendShopManager::FriendShopProductType;

class FriendsShopTab : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    ASSERT_TRUE(module);
    shop = Engine::GameObject::Create("FriendShop")->AddComponent<FriendShopManager>();
    friends = Engine::GameObject::Create("Friends")->AddComponent<FriendsPopupController>();
    host.Step();
  }
  void TearDown() override {
    VARNSaveLoadManager::Instance().DeleteKey(FriendShopManager::ReceivedPointsKey);
    Engine::RunWideState::Reset();
  }

  TestSupport::CoreFriendsModule friendsModule;
  Engine::TestHost host;
  Testing::ShippedCoreHost core{host};
  // The core's, stopped until a test starts it.
  TarvoskCloud::Friends::FriendsModule* module = TestSupport::CoreFriendsModule::Stopped();
  FriendShopManager* shop = nullptr;
  FriendsPopupController* friends = nullptr;
};

TEST_F(FriendsShopTab, TheSlotsGoOnTheirCardsOnlyOnceTheCloudConnectionWasHandled) {
  shop->friendShopSlot1 = Slot{25, 185, Product::Gold, EnumChestType::Regular, false};
  shop->friendShopSlot2 = Slot{30, 2, Product::Ticket, EnumChestType::Regular, true};
  shop->friendShopSlot3 = Slot{100, 1, Product::Chest, EnumChestType::BigItems, false};
  // The screen's cards, as its template gives them.
  Engine::GameObject* noData = Engine::GameObject::Create("NoData");
  friends->noDataAvailable = noData;
  auto* gold = Engine::GameObject::Create("Gold")->AddComponent<UIShopItemGoldPack>();
  auto* deal = Engine::GameObject::Create("Deal")->AddComponent<UIShopDirectDeal>();
  auto* chest = Engine::GameObject::Create("Chest")->AddComponent<UIShopItemChest>();
  friends->goldPack = gold;
  friends->directDeal = deal;
  friends->itemChest = chest;
  friends->currentFriendsTab = FriendsPopupController::FriendsTab::Shop;
  auto tilesShown = [&] {
    return gold->GetGameObject()->ActiveSelf() && deal->GetGameObject()->ActiveSelf() &&
           chest->GetGameObject()->ActiveSelf();
  };

  // The module runs, but the friends manager has not handled its connection.
  module->Initialize();
  friends->ShowShop();
  EXPECT_TRUE(noData->ActiveSelf());
  EXPECT_FALSE(gold->GetGameObject()->ActiveSelf());
  EXPECT_EQ(gold->priceVirtualCurrency, 99999) << "no card is set up before the connection";

  Zuli2Social::FriendsManager::isConnectedToServer = true;
  friends->ShowShop();
  EXPECT_FALSE(noData->ActiveSelf());
  EXPECT_TRUE(tilesShown());
  // The gold follows the player's level as the tab shows.
  EXPECT_EQ(gold->goldPackType, 2);
  EXPECT_EQ(gold->priceVirtualCurrency, 25);
  EXPECT_EQ(gold->quantityGoldInPack, shop->GetGoldInPack());
  EXPECT_FALSE(gold->isShopVariant);
  EXPECT_FALSE(gold->purchased);
  ASSERT_EQ(deal->currentDirectDeal, &friends->ticketDeal) << "the card keeps the screen's own deal";
  EXPECT_EQ(deal->currentDirectDeal->cost, 30);
  EXPECT_EQ(deal->currentDirectDeal->amount, 2);
  EXPECT_TRUE(deal->currentDirectDeal->purchased);
  EXPECT_FALSE(deal->shopVariant);
  EXPECT_EQ(chest->shopItemId, 2);
  EXPECT_EQ(chest->priceVirtualCurrency, 100);
  EXPECT_EQ(chest->chestType, EnumChestType::BigItems);
  EXPECT_FALSE(chest->isShopVariant);
  EXPECT_FALSE(chest->purchased);

  // New slots while the tab shows reach the cards.
  shop->friendShopSlot2.purchased = false;
  shop->SetNewFriendShop();
  EXPECT_FALSE(deal->currentDirectDeal->purchased);
  EXPECT_EQ(deal->currentDirectDeal->cost, shop->friendShopParams.ticketPrice);

  // The connection going shows the no-data label again.
  Zuli2Social::FriendsManager::isConnectedToServer = false;
  friends->ShowShop();
  EXPECT_TRUE(noData->ActiveSelf());
  EXPECT_FALSE(gold->GetGameObject()->ActiveSelf());
}

TEST_F(FriendsShopTab, CollectedHeartsReachTheDailyCountTheHeartsAndTheCounter) {
  SharedManager::Sethearts(10);
  FriendShopManager::SetreceivedPoints(4);
  int modified = 0;
  auto onModified = Engine::Delegate<void()>([&] { ++modified; });
  Zuli2Social::FriendsManager::FriendPointsModified += onModified;

  ASSERT_FALSE(VARNSaveLoadManager::Instance().IsSaving());
  Zuli2Social::FriendsManager::OnPointsCollected({3, std::vector<std::string>{"a", "b", "b"}});
  EXPECT_TRUE(VARNSaveLoadManager::Instance().IsSaving()) << "the credit is saved";
  EXPECT_EQ(FriendShopManager::receivedPoints(), 7);
  EXPECT_EQ(SharedManager::hearts(), 13);
  EXPECT_EQ(friends->dailyMaxText, "7/50");
  EXPECT_EQ(modified, 1);

  // Hearts at their limit still count as received today.
  SharedManager::Sethearts(SharedManager::heartsLimit());
  Zuli2Social::FriendsManager::OnPointsCollected({2, {}});
  EXPECT_EQ(SharedManager::hearts(), SharedManager::heartsLimit());
  EXPECT_EQ(FriendShopManager::receivedPoints(), 9);

  // A count the service should never send changes nothing.
  for (int32_t bad : {0, -5, std::numeric_limits<int32_t>::min()}) {
    SCOPED_TRACE(bad);
    SharedManager::Sethearts(10);
    Zuli2Social::FriendsManager::OnPointsCollected({bad, {}});
    EXPECT_EQ(SharedManager::hearts(), 10);
    EXPECT_EQ(FriendShopManager::receivedPoints(), 9);
  }
  EXPECT_EQ(modified, 2);

  // The daily count never wraps into a negative one.
  FriendShopManager::SetreceivedPoints(std::numeric_limits<int32_t>::max() - 1);
  Zuli2Social::FriendsManager::OnPointsCollected({5, {}});
  EXPECT_EQ(FriendShopManager::receivedPoints(), std::numeric_limits<int32_t>::max());
  // Nor does the heart balance before its limit applies.
  SharedManager::Sethearts(10);
  Zuli2Social::FriendsManager::OnPointsCollected({std::numeric_limits<int32_t>::max(), {}});
  EXPECT_EQ(SharedManager::hearts(), SharedManager::heartsLimit());
  Zuli2Social::FriendsManager::FriendPointsModified -= onModified;
}

TEST_F(FriendsShopTab, ANewDayStartsTheReceivedHeartsAtNone) {
  Zuli2Social::FriendsManager::OnPointsCollected({6, {}});
  ASSERT_EQ(FriendShopManager::receivedPoints(), 6);
  SharedManagerNeighbours::FriendShopOnDayChange();
  EXPECT_EQ(FriendShopManager::receivedPoints(), 0);
  EXPECT_EQ(friends->dailyMaxText, "0/50") << "the open screen follows the new day";
  Zuli2Social::FriendsManager::OnPointsCollected({1, {}});
  EXPECT_EQ(friends->dailyMaxText, "1/50");
}

TEST_F(FriendsShopTab, WithoutTheFriendShopTheHeartsAreStillCredited) {
  SharedManager::Sethearts(1);
  friends->GetGameObject()->SetActive(false);
  Engine::GameObject::Destroy(shop->GetGameObject());
  host.Step();

  Zuli2Social::FriendsManager::OnPointsCollected({4, {}});
  EXPECT_EQ(SharedManager::hearts(), 5);
  EXPECT_EQ(FriendShopManager::receivedPoints(), 0);
  // A hidden screen does not follow the count.
  EXPECT_EQ(friends->dailyMaxText, "0/50");

  Engine::GameObject* noData = Engine::GameObject::Create("NoData");
  noData->SetActive(false);
  friends->noDataAvailable = noData;
  module->Initialize();
  Zuli2Social::FriendsManager::isConnectedToServer = true;
  friends->ShowShop();
  EXPECT_TRUE(noData->ActiveSelf()) << "without the friend shop the tab has nothing to sell";
}

}  // namespace
