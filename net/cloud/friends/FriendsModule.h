#pragma once
// The cloud friends list on the channel "friends:<app>:<user>": friends,
// invitations sent and received, the block list and the period's friend
// points (hearts given, hearts waiting to be collected, one entry per
// heart). Everything comes from the service after each join ("refreshed",
// "update_points") and every change it pushes; the operations only send
// requests and change no list. A disconnect empties the six lists and
// raises nothing. The game reads the lists in place and never changes them.
// Main thread.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "net/cloud/Channel.h"
#include "net/cloud/TarvoskCloudModule.h"
#include "net/cloud/friends/FriendsData.h"

namespace TarvoskCloud::Friends {

using User = ::TarvoskCloud::User;

class FriendsModule : public TarvoskCloudModule {
 public:
  std::vector<Friend> friends;
  std::vector<User> sentInvitations;
  std::vector<User> receivedInvitations;
  std::vector<User> blacklist;

  ::Engine::Event<const User&> InvitationSent;
  ::Engine::Event<const User&> InvitationReceived;
  ::Engine::Event<const Friend&> FriendAdded;
  ::Engine::Event<const Friend&> FriendRemoved;
  ::Engine::Event<const Friend&> RemovedByFriend;
  ::Engine::Event<const User&> SentInvitationCanceled;
  ::Engine::Event<const User&> SentInvitationRejected;
  ::Engine::Event<const User&> SentInvitationAccepted;
  ::Engine::Event<const User&> ReceivedInvitationCanceled;
  ::Engine::Event<const User&> ReceivedInvitationRejected;
  ::Engine::Event<const User&> UserDataUpdated;
  ::Engine::Event<> FriendsDataRefreshed;
  ::Engine::Event<> PointsRefreshed;
  ::Engine::Event<const NewPointReceivedEventArgs&> NewPointReceived;
  ::Engine::Event<const NewPointsGivenEventArgs&> NewPointsGiven;
  ::Engine::Event<> GivenPointsReset;
  ::Engine::Event<const PointsCollectedEventArgs&> PointsCollected;

  std::vector<std::string> givenPoints;
  std::vector<std::string> receivedPoints;
  // The lists hold this connection's data: the service's first "refreshed"
  // came (empty lists alone cannot tell that from no data yet).
  bool dataReceived = false;
  std::optional<Channel> channel;

  void Invite(const std::string& friendId);
  void RemoveFriend(const std::string& friendId);
  void Blacklist(const std::string& friendId);
  void AcceptInvitation(const std::string& friendId);
  void RejectInvitatation(const std::string& friendId);
  void CancelInvitation(const std::string& friendId);
  void CancelBlacklist(const std::string& friendId);
  void GiveFriendsPoint(const std::vector<std::string>& friendIds);
  void CollectReceivedPoints(const std::vector<std::string>& friendIds);

  void Disconnect() override;
  void Connect() override;

  // The service's events, by the name of the event they follow.
  void OnRefreshed(const FriendsData& data);
  void OnInvitationSent(const User& user);
  void OnInvitationReceived(const User& user);
  void OnFriendRemoved(const FriendEventArgs& args);
  void OnRemovedByFriend(const FriendEventArgs& args);
  void OnUserBlacklisted(const User& user);
  void OnBlacklistedByUser(const FriendEventArgs& args);
  void OnReceivedInvitationAccepted(const Friend& added);
  void OnSentInvitationAccepted(const Friend& added);
  void OnReceivedInvitationRejected(const FriendEventArgs& args);
  void OnSentInvitationRejected(const FriendEventArgs& args);
  void OnSentInvitationCanceled(const FriendEventArgs& args);
  void OnReceivedInvitationCanceled(const FriendEventArgs& args);
  void OnBlacklistCanceled(const FriendEventArgs& args);
  void OnUserDataRefreshed(const User& user);
  void UpdatePoints(const UpdatePointsEventArgs& args);
  void OnNewPointReceived(const NewPointReceivedEventArgs& args);
  void OnNewPointsGiven(const NewPointsGivenEventArgs& args);
  void OnPointsCollected(const PointsCollectedEventArgs& args);
  void OnGivenPointsReset();

 private:
  void Push(const std::string& event, const std::string& friendId);
};

}  // namespace TarvoskCloud::Friends
