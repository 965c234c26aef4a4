#pragma once
// The friend shop: three slots bought with hearts, the currency friends send
// each other (a gold pack, survival-tower tickets and a chest), each once a
// day. New slots are rolled on a profile's first start and at every day
// change; otherwise they persist in the cloud save as one JSON text each.
// Prices come from a remote settings document. Instance is set when created
// and cleared when destroyed. Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumChestType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "net/social/FriendsManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class FriendShopManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<FriendShopManager> {
 public:
  enum class FriendShopProductType : int32_t { Gold = 0, Chest = 1, Ticket = 2 };

  // One slot of the day. Stored as {"cost","amount","productType",
  // "chestType","purchased"}, enums as numbers.
  struct FriendShop {
    int32_t cost = 0;    // hearts
    int32_t amount = 0;  // gold, tickets or chests
    FriendShopProductType productType = FriendShopProductType::Gold;
    EnumChestType chestType = EnumChestType::Regular;
    bool purchased = false;

    std::string ToJson() const;
    // An unreadable text ("null" of a missing slot) gives a slot with no
    // cost, which refuses every purchase.
    static FriendShop FromJson(const std::string& text);
    bool operator==(const FriendShop&) const = default;
  };

  // The settings; a key missing from the document keeps these.
  struct FriendShopParams {
    int32_t goldModifier = 5;
    int32_t goldPrice = 50;
    int32_t ticketAmount = 1;
    int32_t ticketPrice = 100;
    int32_t chestType = 15;  // Sparking
    int32_t chestPrice = 300;

    static FriendShopParams FromJson(const std::string& text);
  };

  static constexpr const char* Slot1Key = "friendShopSlot1";
  static constexpr const char* Slot2Key = "friendShopSlot2";
  static constexpr const char* Slot3Key = "friendShopSlot3";
  static constexpr const char* HeartsSource = "FriendShop";
  static constexpr float NoHeartsMessageSeconds = 2.5f;

  // A device preference only: the count restarts on every device.
  static constexpr const char* ReceivedPointsKey = "receivedPoints";
  // Hearts received from friends today.
  static int32_t receivedPoints();
  static void SetreceivedPoints(int32_t value);

  // The gold, tickets and chest of the day.
  FriendShop friendShopSlot1{0, 0, FriendShopProductType::Gold};
  FriendShop friendShopSlot2{0, 0, FriendShopProductType::Ticket};
  FriendShop friendShopSlot3{0, 1, FriendShopProductType::Chest};
  FriendShopParams friendShopParams;

  // Reads the settings, then the stored slots, or rolls them on a profile
  // that has none.
  void LoadFriendShop();
  // Rolls, stores and saves three open slots.
  void SetNewFriendShop();
  // Buys slot 0 (gold), 1 (tickets) or 2 (chest) for hearts; false when
  // refused (no such slot or no cost, too few hearts, already bought).
  bool PurchaseSlot(int32_t slotId);
  // The gold slot's gold at the player's current level, a multiple of 5.
  int32_t GetGoldInPack() const;
  // The pack's gold for a level's fight gold: the gold times goldModifier,
  // in single precision, cut to a multiple of 5.
  int32_t GoldInPackFor(int32_t levelGold) const;
  // The gold slot follows the player's level; not saved, as a purchase
  // gives what the slot holds when it is made.
  void RefreshFriendShopsAmounts();
  // A new day: no hearts received yet, and three new open slots.
  void OnDayChange();

  // Raised once new slots are rolled or a slot is bought, so an open
  // screen shows the slots as they now are.
  static inline ::Engine::Event<> OnFriendShopChanged;
  static inline ::Engine::RunWide runWide_{OnFriendShopChanged};

 private:
  FriendShop* Slot(int32_t slotId);
  void StoreSlots();

  NeighbourEntry<void()> loadFriendShopEntry_{SharedManagerNeighbours::LoadFriendShop, [this] { LoadFriendShop(); }};
  NeighbourEntry<void()> dayChangeEntry_{SharedManagerNeighbours::FriendShopOnDayChange, [this] { OnDayChange(); }};
  // Adds the hearts collected from friends to today's count.
  static void AddReceivedPoints(int32_t hearts);
  NeighbourEntry<void(int32_t)> receivedPointsEntry_{Zuli2Social::FriendsManager::AddReceivedPoints, &AddReceivedPoints};
};

}  // namespace Quenthal
