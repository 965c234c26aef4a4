#pragma once
// The friends screen: its controller and its entry animation. For now the
// set-up hooks the back action and the requests indicator counts the unseen
// invitations; the friend list, the hearts and the tabs come with the
// friends. Main thread.

#include <cstdint>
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
};

}  // namespace Quenthal
