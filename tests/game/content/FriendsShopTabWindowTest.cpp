// The friends popup's shop tab as the player meets it: the friend shop's
// gold, tickets and chest on their cards, whose buy buttons buy a slot for
// hearts, refuse it with too few, ignore a slot already bought and show
// the new slots of a day change.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "net/social/FriendsManager.h"
#include "screens/shop/FriendShopManager.h"
#include "screens/shop/UIShopDirectDeal.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemGoldPack.h"
#include "screens/social/FriendsPopupController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudUsers.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

class FriendsShopTabWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.Open("friends shop", "Main_Scene"));
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    shop = Engine::GameObject::Create("FriendShop")->AddComponent<FriendShopManager>();
    Host().Step();
    shop->SetNewFriendShop();
    ASSERT_TRUE(Zuli2Social::FriendsManager::GetFriends()) << "the core's friends module runs";
    stage.Popups().ShowFriendsPopup();
    ASSERT_TRUE(Host().RunUntil(
        [&] {
          PopupController* front = stage.Popups().GetCurrentPopup();
          screen = front && front->Type == EnumPopup::Friends ? front->GetComponent<FriendsPopupController>() : nullptr;
          return screen && screen->setupFinished;
        },
        100));
    // The shop sells once the friends manager has handled the connection.
    Zuli2Social::FriendsManager::isConnectedToServer = true;
    screen->showShopButton.button->SimulateClick();
    Host().StepSeconds(0.3);
  }
  Engine::TestHost& Host() { return stage.Host(); }

  // A card's buy button and stamp, as the player sees them.
  struct CardView {
    Engine::GameObject* button;
    Engine::GameObject* stamp;
  };
  CardView Gold() { return {screen->goldPack->buttonBuy.Get(), screen->goldPack->containerPurchased.Get()}; }
  CardView Tickets() {
    return {screen->directDeal->buttonBuy->GetGameObject(), screen->directDeal->containerPurchased.Get()};
  }
  CardView Chest() {
    return {screen->itemChest->buttonBuy->GetGameObject(), screen->itemChest->containerPurchased.Get()};
  }
  static void Tap(const CardView& card) { card.button->GetComponent<Engine::UIItem>()->SimulateClick(); }

  TestSupport::CoreFriendsModule friendsModule;
  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
  SharedManager* shared = nullptr;
  FriendShopManager* shop = nullptr;
  FriendsPopupController* screen = nullptr;
};

TEST_F(FriendsShopTabWindow, ABuyButtonBuysItsSlotForItsHeartsOnceAndTooFewHeartsRefuse) {
  ASSERT_TRUE(screen->shopContainer->ActiveInHierarchy());
  EXPECT_FALSE(screen->noDataAvailable->ActiveSelf());
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "friends_shop.png"));
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  ASSERT_NE(tower, nullptr);
  tower->SetTickets(0);
  shared->SetGold(10);

  struct Case {
    const char* slot;
    std::function<CardView()> card;
    int32_t price;
    std::function<bool()> granted;
  };
  // The stage has no balance tables, so the level's gold may be none.
  const int32_t gold = shop->friendShopSlot1.amount;
  const Case cases[] = {
      {"gold", [&] { return Gold(); }, shop->friendShopSlot1.cost, [&] { return shop->friendShopSlot1.purchased && shared->Gold() == 10 + gold; }},
      {"tickets", [&] { return Tickets(); }, shop->friendShopSlot2.cost,
       [&] { return shop->friendShopSlot2.purchased && tower->tickets() == shop->friendShopSlot2.amount; }},
      {"chest", [&] { return Chest(); }, shop->friendShopSlot3.cost, [&] { return shop->friendShopSlot3.purchased; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const CardView card = c.card();
    ASSERT_TRUE(card.button->ActiveInHierarchy());
    EXPECT_FALSE(card.stamp->ActiveSelf());

    // One heart short: nothing is taken and the card stays open.
    SharedManager::Sethearts(c.price - 1);
    Tap(card);
    EXPECT_EQ(SharedManager::hearts(), c.price - 1);
    EXPECT_FALSE(c.granted());
    EXPECT_TRUE(card.button->ActiveSelf());

    // Exactly enough: bought, none left, the stamp in the button's place.
    SharedManager::Sethearts(c.price);
    Tap(card);
    EXPECT_EQ(SharedManager::hearts(), 0);
    EXPECT_TRUE(c.granted());
    EXPECT_FALSE(card.button->ActiveSelf());
    EXPECT_TRUE(card.stamp->ActiveSelf());

    // Bought: a tap that still reaches the button takes nothing more.
    SharedManager::Sethearts(1000);
    Tap(card);
    EXPECT_EQ(SharedManager::hearts(), 1000);
    EXPECT_FALSE(card.button->ActiveSelf());
  }
  EXPECT_EQ(shared->Gold(), 10 + gold);
  EXPECT_EQ(tower->tickets(), shop->friendShopSlot2.amount);
  Host().StepSeconds(0.2);
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "friends_shop_bought.png"));

  // A new day: the open screen shows all three open again.
  SharedManagerNeighbours::FriendShopOnDayChange();
  for (const CardView& card : {Gold(), Tickets(), Chest()}) {
    EXPECT_TRUE(card.button->ActiveSelf());
    EXPECT_FALSE(card.stamp->ActiveSelf());
  }
  EXPECT_EQ(screen->dailyMaxText, "0/50");
}

}  // namespace
