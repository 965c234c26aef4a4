#pragma once
// The friends screen: its controller and its entry animation. For now the
// set-up hooks the back action, the requests indicator counts the unseen
// invitations, the shop tab shows the friend shop's slots on the shop's
// cards, whose buy buttons buy them for hearts, and while enabled the
// screen keeps the friend shop's next-items countdown, on each second of
// the chest timers, and the count of hearts received today; the friend
// list and the other tabs come with the friends. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "net/cloud/friends/FriendsModule.h"
#include "screens/ScreenStandIn.h"
#include "screens/shop/DirectDealsManager.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class FriendsPopupController;
class UIShopItemGoldPack;
class UIShopDirectDeal;
class UIShopItemChest;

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
  // upper-cased last-chance text below a second; shown on the shop tab.
  void SetAvailabilityTime();
  std::string nextItemsTimerText;

  // The shop tab. Without friends data only the no-data label shows;
  // otherwise the gold slot goes on a large gold pack, the tickets on a
  // direct deal and the chest on a chest card, all in their friends look,
  // after the gold follows the player's level. While the tab shows it
  // follows the friend shop: a purchase and new slots of a day change.
  void ShowShop();
  // The screen has no other tab yet, so its entrance ends on the shop.
  void FinishSetup();
  bool shopShown = false;
  // The ticket slot as the direct-deal card shows it; the card keeps it.
  DirectDealsManager::DirectDeal ticketDeal;

  // ---- set by the template ----
  ::Engine::Handle<::Engine::GameObject> containerShop, noDataAvailable;
  ::Engine::Handle<UIShopItemGoldPack> itemGoldPack;
  ::Engine::Handle<UIShopDirectDeal> itemDirectDeal;
  ::Engine::Handle<UIShopItemChest> itemChest;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelNextItems, labelDailyMax;

  // The hearts received from friends today against the most friends, as
  // "12/50".
  void SetDailyMax();
  std::string dailyMaxText;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnShopChanged();
  void WriteAvailabilityTime();
};

}  // namespace Quenthal
