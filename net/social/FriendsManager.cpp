/*
 * Brings the friends module into the game in stages. Init runs InitHelper at once or on the
 * Initialized event; InitHelper hooks the cloud client's connect and disconnect events;
 * OnConnectToServer subscribes to the module and starts two waits for its data, one for the chat
 * view and one for the friend rooms. After that the module's events drive the code, and a
 * disconnect undoes the subscriptions so that the next connection can repeat the steps. The three
 * flags keep each stage from running twice.
 */
#include "net/social/FriendsManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/VARNUtils.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "net/cloud/CloudClient.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXHandler.h"
#include "net/social/ChatManager.h"
#include "net/social/CloudAccount.h"
#include "state/SharedManager.h"

namespace Zuli2Social {

namespace Friends = ::TarvoskCloud::Friends;
using Friends::FriendsModule;

FriendsModule* FriendsManager::Module() {
  auto* module = ::Orvandel::Core::GetService<FriendsModule>();
  return module && module->IsInitialized() ? module : nullptr;
}

FriendsModule* FriendsManager::GetFriends() {
  FriendsModule* module = Module();
  return module && CloudRunsForThisPlayer() ? module : nullptr;
}

// ---- start and connection ------------------------------------------------------------

void FriendsManager::Init() {
  // A repeated call must not hook Initialized again.
  if (isInitialized) return;
  isInitialized = true;
  ::Orvandel::Log::Info("Social: friends started");
  if (::OPLUX::MultiplayerState::isInitialized) {
    InitHelper();
    return;
  }
  ::OPLUX::OPLUXHandler::Initialized += ::Engine::Delegate<void()>(&FriendsManager::InitHelper);
}

void FriendsManager::InitHelper() {
  ::OPLUX::OPLUXHandler::Initialized -= ::Engine::Delegate<void()>(&FriendsManager::InitHelper);
  // Stops a second call from hooking the client's events twice, which would run the connect and
  // disconnect handlers twice.
  if (isInitHelperDone) return;
  ::TarvoskCloud::Client::Connected += ::Engine::Delegate<void()>(&FriendsManager::OnConnectToServer);
  // A connection made before the hook above raises no further event for it, so it is handled here;
  // isConnectedToServer keeps the same connection from being handled again.
  if (::TarvoskCloud::Client::connectedToServer) OnConnectToServer();
  ::TarvoskCloud::Client::Disconnected += ::Engine::Delegate<void()>(&FriendsManager::OnDisconnectFromServer);
  isInitHelperDone = true;
}

// Adds or removes the whole set of handlers. Both directions share one list, so a handler added
// here is also removed on a disconnect. Removal builds new delegates from the same functions, and
// these must compare equal to the added ones for -= to find them.
void FriendsManager::Subscribe(bool add) {
  FriendsModule* module = Module();
  if (!module) return;
  // Generic because the events carry different argument types.
  const auto change = [add](auto& event, auto handler) {
    if (add)
      event += handler;
    else
      event -= handler;
  };
  change(module->FriendsDataRefreshed, ::Engine::Delegate<void()>(&FriendsManager::OnFriendsDataModified));
  change(module->NewPointsGiven,
         ::Engine::Delegate<void(const Friends::NewPointsGivenEventArgs&)>(&FriendsManager::OnNewPointsGiven));
  change(module->NewPointReceived,
         ::Engine::Delegate<void(const Friends::NewPointReceivedEventArgs&)>(&FriendsManager::OnNewPointReceived));
  change(module->PointsCollected,
         ::Engine::Delegate<void(const Friends::PointsCollectedEventArgs&)>(&FriendsManager::OnPointsCollected));
  change(module->GivenPointsReset, ::Engine::Delegate<void()>(&FriendsManager::OnFriendPointsModified));
  change(module->PointsRefreshed, ::Engine::Delegate<void()>(&FriendsManager::OnFriendPointsModified));
}

void FriendsManager::OnConnectToServer() {
  if (isConnectedToServer) return;
  isConnectedToServer = true;
  // The rooms of the connection before are forgotten first; clearing after the joins are asked for
  // would lose the new ones.
  ChatManager::Clear();
  ChatManager::ClearAllChats.IfPresent();
  Subscribe(true);
  ConnectToFriendsRooms();
  // Raised before the slot below is called, so a chat view that reads the flag during that call
  // finds it set.
  ChatManager::isReadyToConnectToChats = true;
  ChatManager::SetupChatListener.IfPresent(false);
  // The chat view is set up in two steps: the call above, with false, leaves the friend chats out
  // and needs no friends data; the one in here, with true, follows when the list has arrived.
  WaitForFriendsData(chatSetupWait_, [] {
    // Looked up afresh, since this runs after the wait and the module may have stopped by then;
    // the log line then counts 0 friends.
    const FriendsModule* module = Module();
    ::Orvandel::Log::Info("Friends: connected, " + std::to_string(module ? module->friends.size() : 0) + " friends");
    ChatManager::SetupChatListener.IfPresent(true);
    ChatManager::ForceRefreshIndicators.IfPresent();
  });
}

void FriendsManager::OnDisconnectFromServer() {
  // A disconnect without a handled connection has no subscriptions to remove.
  if (!isConnectedToServer) return;
  Subscribe(false);
  isConnectedToServer = false;
}

void FriendsManager::ConnectToFriendsRooms() {
  // Uses its own handle. If it shared chatSetupWait_, the second of the two waits started on a
  // connection would be taken for a duplicate and dropped.
  WaitForFriendsData(roomsWait_, &ChatManager::ConnectToFriendsRooms);
}

void FriendsManager::WaitForFriendsData(::Engine::RoutineHandle& pending, void (*then)()) {
  // Calls made during a wait are folded into it: three refreshes before the data arrives lead to
  // one run of the callback, which reads the list as it is then.
  if (pending.IsRunning()) return;
  ::Quenthal::SharedManager* host = ::Quenthal::SharedManager::Instance();
  // The routine needs an active object to run on. Without one the callback is dropped, not
  // postponed, and a later call has to ask again.
  if (!host || !host->GetGameObject() || !host->GetGameObject()->ActiveInHierarchy()) {
    ::Orvandel::Log::Warning("FriendsManager: no game state to wait on; the friends data is not awaited");
    return;
  }
  // Looks the module up at each check instead of capturing a pointer, so a module that starts or
  // is replaced during the wait is still found.
  const auto ready = [] {
    const FriendsModule* module = Module();
    return module && module->dataReceived;
  };
  pending = host->StartRoutine(::Quenthal::VARNUtils::WaitForJob(::Quenthal::VARNUtils::BoolAction(ready),
                                                                 ::Quenthal::VARNUtils::Action(then)));
}

// ---- the module's events -------------------------------------------------------------

void FriendsManager::OnFriendsDataModified() {
  // A refresh can add or remove friends, so the rooms are matched against the list again.
  ConnectToFriendsRooms();
  FriendsDataModified.Raise();
}

void FriendsManager::OnNewPointsGiven(const Friends::NewPointsGivenEventArgs&) { OnFriendPointsModified(); }
void FriendsManager::OnNewPointReceived(const Friends::NewPointReceivedEventArgs&) { OnFriendPointsModified(); }
// Points given, received, reset or refreshed all end in this one event. It carries no details: a
// listener has to read the lists itself.
void FriendsManager::OnFriendPointsModified() { FriendPointsModified.Raise(); }

void FriendsManager::OnPointsCollected(const Friends::PointsCollectedEventArgs& args) {
  // Zero and negative counts stop here, so this path cannot lower the player's hearts.
  if (args.collected_points < 1) {
    ::Orvandel::Log::Warning("FriendsManager: the service credited " + std::to_string(args.collected_points) +
                             " collected hearts; only a positive count is credited");
    return;
  }
  // Both counts change before the save, and the event comes last so that its listeners read the
  // credited state. The sum is made in 64 bits: 2147483000 hearts plus 1000 give 2147484000, which
  // is cut to 2147483647 before it goes to the setter.
  AddReceivedPoints.IfPresent(args.collected_points);
  // The hearts setter keeps the limit; the sum must not wrap before it does.
  const int64_t hearts = static_cast<int64_t>(::Quenthal::SharedManager::hearts()) + args.collected_points;
  ::Quenthal::SharedManager::Sethearts(
      static_cast<int32_t>(std::min<int64_t>(hearts, std::numeric_limits<int32_t>::max())));
  ::Quenthal::VARNSaveLoadManager::Instance().Save();
  FriendPointsModified.Raise();
}

// ---- commands ------------------------------------------------------------------------

void FriendsManager::InviteFriend(const std::string& id) {
  if (FriendsModule* module = Module()) module->Invite(id);
}
void FriendsManager::RemoveFriend(const std::string& id) {
  if (FriendsModule* module = Module()) module->RemoveFriend(id);
}
void FriendsManager::AcceptInvitation(const std::string& id) {
  if (FriendsModule* module = Module()) module->AcceptInvitation(id);
}
void FriendsManager::RejectInvitation(const std::string& id) {
  if (FriendsModule* module = Module()) module->RejectInvitatation(id);
}
void FriendsManager::CancelInvitation(const std::string& id) {
  if (FriendsModule* module = Module()) module->CancelInvitation(id);
}
void FriendsManager::AddToBlackList(const std::string& id) {
  if (FriendsModule* module = Module()) module->Blacklist(id);
}
void FriendsManager::RemoveFromBlackList(const std::string& id) {
  if (FriendsModule* module = Module()) module->CancelBlacklist(id);
}
void FriendsManager::GiveFriendsPoint(const std::vector<std::string>& friendIds) {
  if (FriendsModule* module = Module()) module->GiveFriendsPoint(friendIds);
}
void FriendsManager::CollectReceivedPoints(const std::vector<std::string>& friendIds) {
  if (FriendsModule* module = Module()) module->CollectReceivedPoints(friendIds);
}

// Returned by value: the caller's list stays as it is when the module refreshes its own.
std::vector<std::string> FriendsManager::GetGivenPoints() {
  const FriendsModule* module = Module();
  return module ? module->givenPoints : std::vector<std::string>{};
}

std::vector<std::string> FriendsManager::GetReceivedPoints() {
  const FriendsModule* module = Module();
  return module ? module->receivedPoints : std::vector<std::string>{};
}

// False also means "not known": offline, before the lists arrive, or while the cloud runs for
// another account. A caller must not read it as proof that the user is not blocked.
bool FriendsManager::IsInBlackList(const std::string& userId) {
  const FriendsModule* module = Module();
  if (!isConnectedToServer || !module || !module->dataReceived || !CloudRunsForThisPlayer()) return false;
  return std::any_of(module->blacklist.begin(), module->blacklist.end(),
                     [&](const auto& user) { return user.id == userId; });
}

}  // namespace Zuli2Social
