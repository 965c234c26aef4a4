// The friends screen's shop tab and its count of hearts received today: the
// tab fills its three tiles from the friend shop's slots only while friends
// data is there, and the hearts the service credits reach the friend shop's
// count, the player's hearts and the screen's counter.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "net/cloud/FriendsModule.h"
#include "net/social/FriendsManager.h"
#include "screens/shop/FriendShopManager.h"
#include "screens/social/FriendsPopupController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Friends = FriendsPopupController;
using Slot = FriendShopManager::FriendShop;
using Product = FriendShopManager::FriendShopProductType;

class FriendsShopTab : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    shop = Engine::GameObject::Create("FriendShop")->AddComponent<FriendShopManager>();
    friends = Engine::GameObject::Create("Friends")->AddComponent<FriendsPopupController>();
    host.Step();
  }
  void TearDown() override {
    VARNSaveLoadManager::Instance().DeleteKey(FriendShopManager::ReceivedPointsKey);
    Engine::RunWideState::Reset();
  }

  Engine::TestHost host;
  Testing::ShippedCoreHost core{host};
  TarvoskCloud::Friends::FriendsModule module;
  FriendShopManager* shop = nullptr;
  FriendsPopupController* friends = nullptr;
};

TEST_F(FriendsShopTab, TheSlotsGoOnTheirTilesOnlyWhileFriendsDataIsThere) {
  shop->friendShopSlot1 = Slot{25, 185, Product::Gold, EnumChestType::Regular, false};
  shop->friendShopSlot2 = Slot{30, 2, Product::Ticket, EnumChestType::Regular, true};
  shop->friendShopSlot3 = Slot{100, 1, Product::Chest, EnumChestType::BigItems, false};

  friends->ShowShop();
  EXPECT_TRUE(friends->noDataAvailableShown);
  EXPECT_FALSE(friends->shopTilesShown);
  EXPECT_EQ(friends->goldPack, Friends::GoldPackTile{});

  module.Connect();
  friends->ShowShop();
  EXPECT_FALSE(friends->noDataAvailableShown);
  EXPECT_TRUE(friends->shopTilesShown);
  // The gold follows the player's level as the tab shows.
  EXPECT_EQ(friends->goldPack,
            (Friends::GoldPackTile{EnumGoldPackTypes::large, 25, shop->GetGoldInPack(), true, false}));
  EXPECT_EQ(friends->directDeal, (Friends::DirectDealTile{30, 2, true}));
  EXPECT_EQ(friends->itemChest, (Friends::ChestTile{2, 100, EnumChestType::BigItems, true, false}));

  // The connection going shows the no-data label again.
  module.Disconnect();
  friends->ShowShop();
  EXPECT_TRUE(friends->noDataAvailableShown);
  EXPECT_FALSE(friends->shopTilesShown);
}

TEST_F(FriendsShopTab, CollectedHeartsReachTheDailyCountTheHeartsAndTheCounter) {
  SharedManager::Sethearts(10);
  FriendShopManager::SetreceivedPoints(4);
  int modified = 0;
  auto onModified = Engine::Delegate<void()>([&] { ++modified; });
  FriendsManager::FriendPointsModified += onModified;

  ASSERT_FALSE(VARNSaveLoadManager::Instance().IsSaving());
  FriendsManager::OnPointsCollected({3, {"a", "b", "b"}});
  EXPECT_TRUE(VARNSaveLoadManager::Instance().IsSaving()) << "the credit is saved";
  EXPECT_EQ(FriendShopManager::receivedPoints(), 7);
  EXPECT_EQ(SharedManager::hearts(), 13);
  EXPECT_EQ(friends->dailyMaxText, "7/50");
  EXPECT_EQ(modified, 1);

  // Hearts at their limit still count as received today.
  SharedManager::Sethearts(SharedManager::heartsLimit());
  FriendsManager::OnPointsCollected({2, {}});
  EXPECT_EQ(SharedManager::hearts(), SharedManager::heartsLimit());
  EXPECT_EQ(FriendShopManager::receivedPoints(), 9);

  // A count the service should never send changes nothing.
  for (int32_t bad : {0, -5, std::numeric_limits<int32_t>::min()}) {
    SCOPED_TRACE(bad);
    SharedManager::Sethearts(10);
    FriendsManager::OnPointsCollected({bad, {}});
    EXPECT_EQ(SharedManager::hearts(), 10);
    EXPECT_EQ(FriendShopManager::receivedPoints(), 9);
  }
  EXPECT_EQ(modified, 2);

  // The daily count never wraps into a negative one.
  FriendShopManager::SetreceivedPoints(std::numeric_limits<int32_t>::max() - 1);
  FriendsManager::OnPointsCollected({5, {}});
  EXPECT_EQ(FriendShopManager::receivedPoints(), std::numeric_limits<int32_t>::max());
  // Nor does the heart balance before its limit applies.
  SharedManager::Sethearts(10);
  FriendsManager::OnPointsCollected({std::numeric_limits<int32_t>::max(), {}});
  EXPECT_EQ(SharedManager::hearts(), SharedManager::heartsLimit());
  FriendsManager::FriendPointsModified -= onModified;
}

TEST_F(FriendsShopTab, ANewDayStartsTheReceivedHeartsAtNone) {
  FriendsManager::OnPointsCollected({6, {}});
  ASSERT_EQ(FriendShopManager::receivedPoints(), 6);
  SharedManagerNeighbours::FriendShopOnDayChange();
  EXPECT_EQ(FriendShopManager::receivedPoints(), 0);
  EXPECT_EQ(friends->dailyMaxText, "0/50") << "the open screen follows the new day";
  FriendsManager::OnPointsCollected({1, {}});
  EXPECT_EQ(friends->dailyMaxText, "1/50");
}

TEST_F(FriendsShopTab, WithoutTheFriendShopTheHeartsAreStillCredited) {
  SharedManager::Sethearts(1);
  friends->GetGameObject()->SetActive(false);
  Engine::GameObject::Destroy(shop->GetGameObject());
  host.Step();

  FriendsManager::OnPointsCollected({4, {}});
  EXPECT_EQ(SharedManager::hearts(), 5);
  EXPECT_EQ(FriendShopManager::receivedPoints(), 0);
  // A hidden screen does not follow the count.
  EXPECT_EQ(friends->dailyMaxText, "0/50");

  module.Connect();
  friends->ShowShop();
  EXPECT_TRUE(friends->noDataAvailableShown);
}

}  // namespace
