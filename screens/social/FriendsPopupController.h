#pragma once
// The friends screen: its controller and its entry animation. For now the
// set-up hooks the back action, the requests indicator counts the unseen
// invitations, and while enabled the screen keeps the friend shop's
// next-items countdown, on each second of the chest timers; the friend
// list, the hearts and the tabs come with the friends. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "net/cloud/FriendsModule.h"
#include "screens/ScreenStandIn.h"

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

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
