/*
 * Mirrors the state of the cloud friends service in local lists. Connect joins the user's friends
 * channel and binds the service's events to handlers; Disconnect empties the lists and leaves the
 * channel. The request methods only push a message and change no list. The lists change when the
 * service's events arrive, and the handlers then raise the module's own events for its listeners.
 * For example, Invite pushes "invite", and sentInvitations grows when "invitation_sent" comes in.
 * Requests made without a channel are dropped silently.
 */
#include "net/cloud/friends/FriendsModule.h"

#include <algorithm>

#include "net/cloud/CloudClient.h"

namespace TarvoskCloud::Friends {
namespace {

template <class T>
using Listener = ::Engine::Delegate<void(const T&)>;

// Takes the first entry with the id out of the list.
template <class T>
std::optional<T> Take(std::vector<T>& list, const std::string& id) {
  // Returns nothing when no entry has the id, so the handlers can skip their event. Later entries
  // with the same id stay.
  const auto found = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.id == id; });
  if (found == list.end()) return std::nullopt;
  T taken = std::move(*found);
  list.erase(found);
  return taken;
}

::Engine::JsonValue Ids(const std::vector<std::string>& ids) {
  ::Engine::JsonValue list = ::Engine::JsonValue::MakeArray();
  for (const std::string& id : ids) list.Append(id);
  return list;
}

}  // namespace

// The type argument is the record the payload is read into and must be the one the handler takes,
// so a new event needs its name, record and handler to agree.
void FriendsModule::Connect() {
  channel = Client::JoinChannel("friends", Client::userId(), nullptr);
  Channel& c = *channel;
  c.AttachListener<FriendsData>("refreshed", Listener<FriendsData>::Bind(this, &FriendsModule::OnRefreshed));
  c.AttachListener<User>("invitation_sent", Listener<User>::Bind(this, &FriendsModule::OnInvitationSent));
  c.AttachListener<User>("invitation_received", Listener<User>::Bind(this, &FriendsModule::OnInvitationReceived));
  c.AttachListener<FriendEventArgs>("friend_removed", Listener<FriendEventArgs>::Bind(this, &FriendsModule::OnFriendRemoved));
  c.AttachListener<FriendEventArgs>("removed_by_friend",
                                    Listener<FriendEventArgs>::Bind(this, &FriendsModule::OnRemovedByFriend));
  c.AttachListener<User>("user_blacklisted", Listener<User>::Bind(this, &FriendsModule::OnUserBlacklisted));
  c.AttachListener<FriendEventArgs>("blacklisted_by_user",
                                    Listener<FriendEventArgs>::Bind(this, &FriendsModule::OnBlacklistedByUser));
  c.AttachListener<Friend>("received_invitation_accepted",
                           Listener<Friend>::Bind(this, &FriendsModule::OnReceivedInvitationAccepted));
  c.AttachListener<Friend>("sent_invitation_accepted", Listener<Friend>::Bind(this, &FriendsModule::OnSentInvitationAccepted));
  c.AttachListener<FriendEventArgs>("received_invitation_rejected",
                                    Listener<FriendEventArgs>::Bind(this, &FriendsModule::OnReceivedInvitationRejected));
  c.AttachListener<FriendEventArgs>("sent_invitation_rejected",
                                    Listener<FriendEventArgs>::Bind(this, &FriendsModule::OnSentInvitationRejected));
  c.AttachListener<FriendEventArgs>("sent_invitation_canceled",
                                    Listener<FriendEventArgs>::Bind(this, &FriendsModule::OnSentInvitationCanceled));
  c.AttachListener<FriendEventArgs>("received_invitation_canceled",
                                    Listener<FriendEventArgs>::Bind(this, &FriendsModule::OnReceivedInvitationCanceled));
  c.AttachListener<FriendEventArgs>("blacklist_canceled",
                                    Listener<FriendEventArgs>::Bind(this, &FriendsModule::OnBlacklistCanceled));
  c.AttachListener<User>("user_data_refreshed", Listener<User>::Bind(this, &FriendsModule::OnUserDataRefreshed));
  c.AttachListener<UpdatePointsEventArgs>("update_points",
                                          Listener<UpdatePointsEventArgs>::Bind(this, &FriendsModule::UpdatePoints));
  c.AttachListener<NewPointReceivedEventArgs>(
      "new_point_received", Listener<NewPointReceivedEventArgs>::Bind(this, &FriendsModule::OnNewPointReceived));
  c.AttachListener<NewPointsGivenEventArgs>("new_points_given",
                                            Listener<NewPointsGivenEventArgs>::Bind(this, &FriendsModule::OnNewPointsGiven));
  c.AttachListener<PointsCollectedEventArgs>(
      "points_collected", Listener<PointsCollectedEventArgs>::Bind(this, &FriendsModule::OnPointsCollected));
  c.AttachListener("given_points_reset", ::Engine::Delegate<void()>::Bind(this, &FriendsModule::OnGivenPointsReset));
}

// dataReceived goes back to false, so readers can tell these empty lists from those of a user
// without friends; the next "refreshed" sets it again. None of the module's events is raised here.
void FriendsModule::Disconnect() {
  dataReceived = false;
  friends.clear();
  sentInvitations.clear();
  receivedInvitations.clear();
  blacklist.clear();
  givenPoints.clear();
  receivedPoints.clear();
  if (channel) channel->Leave();
}

// ---- Requests -------------------------------------------------------------------------

void FriendsModule::Push(const std::string& event, const std::string& friendId) {
  if (!channel) return;
  JObject payload;
  payload.container.Set("friend_id", friendId);
  channel->Push(event, payload);
}

// These seven differ in the event name alone. The id goes out as "friend_id" even where it names
// an invited or blocked user who is no friend.
void FriendsModule::Invite(const std::string& friendId) { Push("invite", friendId); }
void FriendsModule::RemoveFriend(const std::string& friendId) { Push("remove_friend", friendId); }
void FriendsModule::Blacklist(const std::string& friendId) { Push("blacklist", friendId); }
void FriendsModule::AcceptInvitation(const std::string& friendId) { Push("accept", friendId); }
void FriendsModule::RejectInvitatation(const std::string& friendId) { Push("reject", friendId); }
void FriendsModule::CancelInvitation(const std::string& friendId) { Push("cancel_invitation", friendId); }
void FriendsModule::CancelBlacklist(const std::string& friendId) { Push("cancel_blacklist", friendId); }

void FriendsModule::GiveFriendsPoint(const std::vector<std::string>& friendIds) {
  if (!channel) return;
  JObject payload;
  payload.container.Set("friends_list", Ids(friendIds));
  channel->Push("give_friends_point", payload);
}

void FriendsModule::CollectReceivedPoints(const std::vector<std::string>& friendIds) {
  if (!channel) return;
  JObject payload;
  payload.container.Set("received_points_to_collect", Ids(friendIds));
  // The reply is dropped: "points_collected" tells the result.
  channel->Push<CollectReceivedPointsArgs>("collect_received_points", payload, nullptr, nullptr);
}

// ---- The service's events -------------------------------------------------------------

void FriendsModule::OnRefreshed(const FriendsData& data) {
  // A full replacement, not a merge. The service's pending are the invitations sent, its invites
  // the ones received. Points are not part of this record and come through UpdatePoints.
  friends = data.friends;
  sentInvitations = data.pending;
  receivedInvitations = data.invites;
  blacklist = data.blacklist;
  // Set before the event, so listeners already find the module filled.
  dataReceived = true;
  FriendsDataRefreshed.Raise();
}

void FriendsModule::OnInvitationSent(const User& user) {
  sentInvitations.push_back(user);
  InvitationSent.Raise(user);
}

void FriendsModule::OnInvitationReceived(const User& user) {
  receivedInvitations.push_back(user);
  InvitationReceived.Raise(user);
}

// Take hands back the full record, so listeners get the friend and not just the id. An unknown id
// raises nothing.
void FriendsModule::OnFriendRemoved(const FriendEventArgs& args) {
  if (std::optional<Friend> removed = Take(friends, args.id)) FriendRemoved.Raise(*removed);
}

// The event for the cause comes first, then the general FriendRemoved, so a listener to
// FriendRemoved alone hears of removals by either side.
void FriendsModule::OnRemovedByFriend(const FriendEventArgs& args) {
  std::optional<Friend> removed = Take(friends, args.id);
  if (!removed) return;
  RemovedByFriend.Raise(*removed);
  FriendRemoved.Raise(*removed);
}

// Blocking also ends what tied the two users. The three handlers run in turn and each acts only if
// its list has the id: for a friend with no open invitation, only FriendRemoved is raised.
void FriendsModule::OnUserBlacklisted(const User& user) {
  blacklist.push_back(user);
  const FriendEventArgs args{user.id};
  OnFriendRemoved(args);
  OnSentInvitationCanceled(args);
  OnReceivedInvitationRejected(args);
}

// The same from the other side: a sent invitation counts as rejected here, a received one as
// canceled. The own blacklist stays as it is.
void FriendsModule::OnBlacklistedByUser(const FriendEventArgs& args) {
  OnRemovedByFriend(args);
  OnSentInvitationRejected(args);
  OnReceivedInvitationCanceled(args);
}

// The friend is added even if no such invitation was held.
void FriendsModule::OnReceivedInvitationAccepted(const Friend& added) {
  Take(receivedInvitations, added.id);
  friends.push_back(added);
  FriendAdded.Raise(added);
}

// SentInvitationAccepted carries the user from the invitation and is raised before friends has the
// new entry; code that needs the friend or its room_id should wait for FriendAdded.
void FriendsModule::OnSentInvitationAccepted(const Friend& added) {
  if (std::optional<User> accepted = Take(sentInvitations, added.id)) SentInvitationAccepted.Raise(*accepted);
  friends.push_back(added);
  FriendAdded.Raise(added);
}

void FriendsModule::OnReceivedInvitationRejected(const FriendEventArgs& args) {
  if (std::optional<User> user = Take(receivedInvitations, args.id)) ReceivedInvitationRejected.Raise(*user);
}

void FriendsModule::OnSentInvitationRejected(const FriendEventArgs& args) {
  if (std::optional<User> user = Take(sentInvitations, args.id)) SentInvitationRejected.Raise(*user);
}

void FriendsModule::OnSentInvitationCanceled(const FriendEventArgs& args) {
  if (std::optional<User> user = Take(sentInvitations, args.id)) SentInvitationCanceled.Raise(*user);
}

void FriendsModule::OnReceivedInvitationCanceled(const FriendEventArgs& args) {
  if (std::optional<User> user = Take(receivedInvitations, args.id)) ReceivedInvitationCanceled.Raise(*user);
}

// No event is raised, so a view has to read the blacklist again.
void FriendsModule::OnBlacklistCanceled(const FriendEventArgs& args) { Take(blacklist, args.id); }

void FriendsModule::OnUserDataRefreshed(const User& user) {
  // Generic, as friends holds Friend and the other lists User. The return leaves only the lambda,
  // so the remaining lists are still searched; a user may be in several.
  auto update = [&](auto& list) {
    for (auto& entry : list)
      if (entry.id == user.id) {
        entry.UpdateUserData(user);
        return;
      }
  };
  update(friends);
  update(sentInvitations);
  update(receivedInvitations);
  update(blacklist);
  // Raised even when no list holds the user.
  UserDataUpdated.Raise(user);
}

void FriendsModule::UpdatePoints(const UpdatePointsEventArgs& args) {
  // Both lists are replaced, unlike in the two handlers below, which append.
  givenPoints = args.given_points;
  receivedPoints = args.received_points;
  PointsRefreshed.Raise();
}

void FriendsModule::OnNewPointReceived(const NewPointReceivedEventArgs& args) {
  receivedPoints.push_back(args.received_point);
  NewPointReceived.Raise(args);
}

void FriendsModule::OnNewPointsGiven(const NewPointsGivenEventArgs& args) {
  givenPoints.insert(givenPoints.end(), args.given_points.begin(), args.given_points.end());
  NewPointsGiven.Raise(args);
}

void FriendsModule::OnPointsCollected(const PointsCollectedEventArgs& args) {
  // A copy, since args is const and listeners get the completed list.
  PointsCollectedEventArgs completed = args;
  // Without a list every held heart counts as collected.
  if (!completed.received_list) completed.received_list = receivedPoints;
  // The loop runs over the record's own list while receivedPoints shrinks. One entry goes for each
  // listed id: with a, b, a held and a listed once, b, a remain. Ids not held are skipped.
  for (const std::string& id : *completed.received_list) {
    const auto found = std::find(receivedPoints.begin(), receivedPoints.end(), id);
    if (found != receivedPoints.end()) receivedPoints.erase(found);
  }
  PointsCollected.Raise(completed);
}

void FriendsModule::OnGivenPointsReset() {
  givenPoints.clear();
  GivenPointsReset.Raise();
}

}  // namespace TarvoskCloud::Friends
