#pragma once
// The game's side of the cloud friends: the module while it is connected for
// the current player, and the event raised when the friends data changed
// (raised on the main thread). Debt: the friend list, its requests and the
// hearts come with the cloud social screens. Static state only; main thread.

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/cloud/FriendsModule.h"

namespace Quenthal {

class FriendsManager {
 public:
  // Null while no friends module is connected.
  static ::TarvoskCloud::Friends::FriendsModule* GetFriends() {
    return ::TarvoskCloud::Friends::FriendsModule::Connected();
  }

  static inline ::Engine::Event<> FriendsDataModified;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{FriendsDataModified};
};

}  // namespace Quenthal
