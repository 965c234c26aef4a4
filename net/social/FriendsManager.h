#pragma once
// The game's side of the cloud friends: it starts once (Init, after the
// clan's first load, waiting for the game-server client when that is not
// ready), follows the cloud connection (the module's six point and data
// events subscribed once per connection, removed on a disconnect), relays
// the module's full refreshes and point changes as two events, credits the
// hearts collected from friends, and forwards the player's friend commands.
// GetFriends hides the module while the cloud runs for another account;
// the commands only need it running. On each connection the friend chat
// rooms and the chat view are set up again once the friends data is there.
// Static state only; main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "config/NeighbourSlot.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "net/cloud/friends/FriendsModule.h"

namespace Zuli2Social {

class FriendsManager {
 public:
  static inline bool isInitialized = false;
  // The current cloud connection was handled; cleared on a disconnect.
  static inline bool isConnectedToServer = false;
  static inline bool isInitHelperDone = false;
  static inline ::Engine::Event<> FriendsDataModified;
  static inline ::Engine::Event<> FriendPointsModified;

  // The running friends module; null otherwise.
  static ::TarvoskCloud::Friends::FriendsModule* Module();
  // The module while it runs for the stored player; null otherwise.
  static ::TarvoskCloud::Friends::FriendsModule* GetFriends();

  static void Init();

  // The friends commands; nothing without a running module.
  static void InviteFriend(const std::string& id);
  static void RemoveFriend(const std::string& id);
  static void AcceptInvitation(const std::string& id);
  static void RejectInvitation(const std::string& id);
  static void CancelInvitation(const std::string& id);
  static void AddToBlackList(const std::string& id);
  static void RemoveFromBlackList(const std::string& id);
  static void GiveFriendsPoint(const std::vector<std::string>& friendIds);
  static void CollectReceivedPoints(const std::vector<std::string>& friendIds);
  // The module's lists; empty without a running module.
  static std::vector<std::string> GetGivenPoints();
  static std::vector<std::string> GetReceivedPoints();
  // Only a connected module with its lists says yes.
  static bool IsInBlackList(const std::string& userId);

  // The service credited hearts collected from friends: they go to the
  // friend shop's count of hearts received today and to the player's
  // hearts, then the save. A count below 1 is refused with a log line.
  static void OnPointsCollected(const ::TarvoskCloud::Friends::PointsCollectedEventArgs& args);

  // filled by FriendShopManager while it lives
  static inline ::Quenthal::NeighbourSlot<void(int32_t)> AddReceivedPoints;  // filled by the friend shop

 private:
  static void InitHelper();
  static void OnConnectToServer();
  static void OnDisconnectFromServer();
  static void ConnectToFriendsRooms();
  static void OnFriendsDataModified();
  static void OnNewPointsGiven(const ::TarvoskCloud::Friends::NewPointsGivenEventArgs&);
  static void OnNewPointReceived(const ::TarvoskCloud::Friends::NewPointReceivedEventArgs&);
  static void OnFriendPointsModified();
  static void Subscribe(bool add);
  // Starts `then` once the module runs with its friends list, unless a wait
  // of the same kind is already pending (a reconnect does not add one).
  static void WaitForFriendsData(::Engine::RoutineHandle& pending, void (*then)());

  static inline ::Engine::RoutineHandle chatSetupWait_;
  static inline ::Engine::RoutineHandle roomsWait_;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{isInitialized,        isConnectedToServer, isInitHelperDone,
                                           FriendsDataModified,  FriendPointsModified, chatSetupWait_,
                                           roomsWait_};
};

}  // namespace Zuli2Social
