#include "net/social/FriendsManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "state/SharedManager.h"

namespace Quenthal {

::TarvoskCloud::Friends::FriendsModule* FriendsManager::GetFriends() {
  auto* module = ::Orvandel::Core::GetService<::TarvoskCloud::Friends::FriendsModule>();
  return module && module->IsInitialized() ? module : nullptr;
}
void FriendsManager::Init() { ::Orvandel::Log::Info("Social: friends started"); }

void FriendsManager::OnPointsCollected(const ::TarvoskCloud::Friends::PointsCollectedEventArgs& args) {
  if (args.collected_points < 1) {
    ::Orvandel::Log::Warning("FriendsManager: the service credited " + std::to_string(args.collected_points) +
                             " collected hearts; only a positive count is credited");
    return;
  }
  AddReceivedPoints.IfPresent(args.collected_points);
  // The hearts setter keeps the limit; the sum must not wrap before it does.
  const int64_t hearts = static_cast<int64_t>(SharedManager::hearts()) + args.collected_points;
  SharedManager::Sethearts(static_cast<int32_t>(std::min<int64_t>(hearts, std::numeric_limits<int32_t>::max())));
  VARNSaveLoadManager::Instance().Save();
  FriendPointsModified.Raise();
}

namespace {

template <class Users>
bool Remove(Users& users, const std::string& id) {
  const auto end = std::remove_if(users.begin(), users.end(), [&](const auto& user) { return user.id == id; });
  const bool removed = end != users.end();
  users.erase(end, users.end());
  return removed;
}

template <class Users>
void Add(Users& users, const std::string& id) {
  Remove(users, id);
  users.emplace_back().id = id;
}

}  // namespace

void FriendsManager::InviteFriend(const std::string& id) {
  auto* friends = GetFriends();
  if (!friends) return;
  Add(friends->sentInvitations, id);
  FriendsDataModified.Raise();
}

void FriendsManager::AcceptInvitation(const std::string& id) {
  auto* friends = GetFriends();
  if (!friends) return;
  if (Remove(friends->receivedInvitations, id)) Add(friends->friends, id);
  FriendsDataModified.Raise();
}

void FriendsManager::RemoveFriend(const std::string& id) {
  auto* friends = GetFriends();
  if (!friends) return;
  Remove(friends->friends, id);
  FriendsDataModified.Raise();
}

void FriendsManager::AddToBlackList(const std::string& id) {
  auto* friends = GetFriends();
  if (!friends) return;
  Add(friends->blacklist, id);
  FriendsDataModified.Raise();
}

void FriendsManager::RemoveFromBlackList(const std::string& id) {
  auto* friends = GetFriends();
  if (!friends) return;
  Remove(friends->blacklist, id);
  FriendsDataModified.Raise();
}

bool FriendsManager::IsInBlackList(const std::string& playerId) {
  const auto* friends = GetFriends();
  if (!friends) return false;
  for (const auto& user : friends->blacklist)
    if (user.id == playerId) return true;
  return false;
}

}  // namespace Quenthal
