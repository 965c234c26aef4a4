#pragma once
// The friend shop, where friend points buy rewards. For now its loading, its
// three slots as the friends screen reads them, and the count of hearts
// received today; the stock, its prices, purchases and day change come with
// the shop. Instance is set when created and cleared when destroyed. Main
// thread.

#include <cstdint>

#include "balance/types/EnumChestType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "net/social/FriendsManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class FriendShopManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<FriendShopManager> {
 public:
  enum class FriendShopProductType : int32_t { Gold = 0, Chest = 1, Ticket = 2 };

  // One slot of the day.
  struct FriendShop {
    int32_t cost = 0;    // hearts
    int32_t amount = 0;  // gold, tickets or chests
    FriendShopProductType productType = FriendShopProductType::Gold;
    EnumChestType chestType = EnumChestType::Regular;
    bool purchased = false;
  };

  // A device preference only: the count restarts on every device.
  static constexpr const char* ReceivedPointsKey = "receivedPoints";
  // Hearts received from friends today.
  static int32_t receivedPoints();
  static void SetreceivedPoints(int32_t value);

  // The gold, tickets and chest of the day.
  FriendShop friendShopSlot1{0, 0, FriendShopProductType::Gold};
  FriendShop friendShopSlot2{0, 0, FriendShopProductType::Ticket};
  FriendShop friendShopSlot3{0, 1, FriendShopProductType::Chest};

  // Reads the friend shop's stock from the save.
  void LoadFriendShop();
  // The gold slot's amount for the player's current level. Debt: it comes
  // with the shop's gold-per-level rule; until then the slot keeps its amount.
  void RefreshFriendShopsAmounts() {}
  // A new day: no hearts received yet, shown at once on an open friends
  // screen. Debt: the day's new slots come with the shop.
  void OnDayChange();

 private:
  NeighbourEntry<void()> loadFriendShopEntry_{SharedManagerNeighbours::LoadFriendShop, [this] { LoadFriendShop(); }};
  NeighbourEntry<void()> dayChangeEntry_{SharedManagerNeighbours::FriendShopOnDayChange, [this] { OnDayChange(); }};
  // Adds the hearts collected from friends to today's count.
  static void AddReceivedPoints(int32_t hearts);
  NeighbourEntry<void(int32_t)> receivedPointsEntry_{FriendsManager::AddReceivedPoints, &AddReceivedPoints};
};

}  // namespace Quenthal
