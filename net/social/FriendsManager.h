#pragma once
// The game's side of the cloud friends: the module while it is connected for
// the current player, the events raised when the friends data or the friend
// points changed (raised on the main thread), and the crediting of the
// hearts collected from friends. Debt: the friend list and its requests
// come with the cloud social screens. Static state only; main thread.

#include <cstdint>
#include <string>

#include "config/NeighbourSlot.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/cloud/friends/FriendsModule.h"

namespace Quenthal {

class FriendsManager {
 public:
  // The core's friends module while it runs; null otherwise. Debt: the
  // check that the cloud user is the stored player comes with the friends
  // manager.
  static ::TarvoskCloud::Friends::FriendsModule* GetFriends();

  // Starts the friends for the session; the clan manager calls it after the
  // first clan load. Debt: the least form only says so; the cloud friends
  // issue makes it wait for the client and connect.
  static void Init();

  // The player is blocked in the connected friends module.
  static bool IsInBlackList(const std::string& playerId);

  // The friends commands about a user id (invite, accept his invitation,
  // remove the friend, block, unblock); nothing without a friends module.
  // Debt: the cloud client sends them; until then the desktop module takes
  // each at once and the friends data changes.
  static void InviteFriend(const std::string& id);
  static void AcceptInvitation(const std::string& id);
  static void RemoveFriend(const std::string& id);
  static void AddToBlackList(const std::string& id);
  static void RemoveFromBlackList(const std::string& id);

  // The service credited hearts collected from friends: they go to the
  // friend shop's count of hearts received today and to the player's
  // hearts, then the save. A count below 1 is refused with a log line.
  static void OnPointsCollected(const ::TarvoskCloud::Friends::PointsCollectedEventArgs& args);

  // filled by FriendShopManager while it lives
  static inline NeighbourSlot<void(int32_t)> AddReceivedPoints;

  static inline ::Engine::Event<> FriendsDataModified;
  static inline ::Engine::Event<> FriendPointsModified;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{FriendsDataModified, FriendPointsModified};
};

}  // namespace Quenthal
