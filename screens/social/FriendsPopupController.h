#pragma once
// The friends screen: its controller and its entry animation. For now the
// set-up hooks the back action, the requests indicator counts the unseen
// invitations, the shop tab fills its three tiles from the friend shop's
// slots, and while enabled the screen keeps the friend shop's next-items
// countdown, on each second of the chest timers, and the count of hearts
// received today; the friend list and the other tabs come with the
// friends. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumChestType.h"
#include "net/cloud/FriendsModule.h"
#include "screens/ScreenStandIn.h"
#include "screens/shop/ShopPackEnums.h"

namespace Quenthal {

class FriendsPopupController;

class FriendsPopupTweens final : public FinishingScreenTweens<FriendsPopupController> {};

class FriendsPopupController final : public FinishingScreenController<FriendsPopupTweens> {
 public:
  // The device list of the invitations already seen: a JSON array of ids.
  static constexpr const char* SeenInvitesKey = "Invites";

  // How many of the invitations come from users not in the seen list (all
  // of them without a list; 0 for no invitations). With update the ids of
  // all of them become the seen list.
  static int32_t CanShowRequestsIndicator(const std::vector<::TarvoskCloud::Friends::User>* invites, bool update);

  // The time left in the game server's day, when the friend shop's stock
  // changes: "{0:0}h {1:00}m", "{0:0}m {1:00}s" or "{0:0}s", and the
  // upper-cased last-chance text below a second. Debt: the shop tab's label
  // shows it once the friend shop's tab arrives.
  void SetAvailabilityTime();
  std::string nextItemsTimerText;

  // The shop tab. Without friends data only the no-data label shows;
  // otherwise the gold slot goes on a large gold pack, the tickets on a
  // direct deal and the chest on a chest tile, all in their friends look,
  // after the gold follows the player's level.
  void ShowShop();
  // Debt: the tiles are the shop's cards once they exist; until then each
  // keeps the set-up it was given.
  struct GoldPackTile {
    EnumGoldPackTypes kind = EnumGoldPackTypes::small;
    int32_t price = 0;
    int32_t quantity = 0;
    bool friendsVariant = false;
    bool purchased = false;
    bool operator==(const GoldPackTile&) const = default;
  };
  struct DirectDealTile {
    int32_t cost = 0;
    int32_t amount = 0;
    bool purchased = false;
    bool operator==(const DirectDealTile&) const = default;
  };
  struct ChestTile {
    int32_t id = 0;
    int32_t price = 0;
    EnumChestType chestType = EnumChestType::Regular;
    bool friendsVariant = false;
    bool purchased = false;
    bool operator==(const ChestTile&) const = default;
  };
  bool noDataAvailableShown = false;
  bool shopTilesShown = false;
  GoldPackTile goldPack;
  DirectDealTile directDeal;
  ChestTile itemChest;

  // The hearts received from friends today against the most friends, as
  // "12/50".
  void SetDailyMax();
  std::string dailyMaxText;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
