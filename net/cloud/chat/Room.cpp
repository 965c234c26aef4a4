/*
 * Keeps a room's members and messages in step with channel events and raises its own events for
 * them. Connect joins the channel and attaches the listeners; a room state then rebuilds the lists
 * by replaying members and messages through the handlers that also serve single changes. The
 * sending methods only push a payload. Messages find their author in users or pastUsers, so a
 * departed member is kept while messages of theirs remain.
 */
#include "net/cloud/chat/Room.h"

#include <algorithm>

#include "net/cloud/CloudClient.h"

namespace TarvoskCloud::Chat {
namespace {

template <class T>
using Listener = ::Engine::Delegate<void(const T&)>;

// The pointer points into the list and holds only until that list changes.
const User* FindById(const std::vector<User>& list, const std::string& id) {
  for (const User& user : list)
    if (user.id == id) return &user;
  return nullptr;
}

void EraseFirst(std::vector<User>& list, const std::string& id) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const User& user) { return user.id == id; });
  if (found != list.end()) list.erase(found);
}

}  // namespace

void Room::Connect(const std::string& roomName) {
  name = roomName;
  channel = Client::JoinChannel("room", roomName, nullptr);
  channel.AttachListener<Message>("new_message", Listener<Message>::Bind(this, &Room::HandleNewMessage));
  channel.AttachListener<MessageRemovedEventArgs>("message_removed",
                                                  Listener<MessageRemovedEventArgs>::Bind(this, &Room::OnMessageRemoved));
  channel.AttachListener<User>("user_join", Listener<User>::Bind(this, &Room::OnUserJoined));
  channel.AttachListener<User>("user_leave", Listener<User>::Bind(this, &Room::OnUserLeft));
  channel.AttachListener<RoomStateEventArgs>("room_state",
                                             Listener<RoomStateEventArgs>::Bind(this, &Room::OnRoomStateReceived));
  // The hook for derived rooms runs after the base listeners are attached; ClanRoom adds its own
  // there.
  OnConnect();
}

void Room::SendMessage(const std::string& text) {
  JObject payload;
  payload.container.Set("text", text);
  payload.container.Set("type", "text");
  channel.Push("send_message", payload);
}

void Room::SendMessage(const std::string& text, const std::string& customDataType, const JObject& customData) {
  JObject payload;
  payload.container.Set("text", text);
  payload.container.Set("type", "text");
  payload.container.Set("custom_data_type", customDataType);
  payload.container.Set("custom_data", customData.container);
  channel.Push("send_message", payload);
}

void Room::RemoveMessage(int64_t timestamp) {
  JObject payload;
  payload.container.Set("timestamp", timestamp);
  channel.Push("remove_message", payload);
}

void Room::Invite(const std::string& receiver, const std::string& sender) {
  JObject payload;
  payload.container.Set("receiver", receiver);
  payload.container.Set("sender", sender);
  payload.container.Set("room", name);
  channel.Push("invite", payload);
}

void Room::Leave() {
  // A handler of Disconnected may drop the owner's last reference.
  const std::shared_ptr<Room> keep = weak_from_this().lock();
  channel.Leave();
  messages.clear();
  users.clear();
  pastUsers.clear();
  // Raised after the lists are cleared, so handlers find them empty; `name` is kept.
  Disconnected.Raise(this);
}

const User* Room::FindUser(const std::string& userId) const {
  if (const User* present = FindById(users, userId)) return present;
  return FindById(pastUsers, userId);
}

bool Room::CanUserBeRemoved(const std::string& userId) const {
  if (FindById(users, userId)) return false;
  return std::none_of(messages.begin(), messages.end(),
                      [&](const Message& message) { return message.user_id == userId; });
}

void Room::OnRoomStateReceived(const RoomStateEventArgs& state) {
  // The order matters: members first, then messages, because OnNewMessage looks each author up in
  // users and pastUsers.
  pastUsers = state.past_users;
  users.clear();
  users.reserve(state.users.size());
  // Replaying through the handler raises UserJoined for each member and drops from pastUsers
  // anyone listed in both.
  for (const User& user : state.users) OnUserJoined(user);
  messages.clear();
  messages.reserve(state.messages.size());
  // Derived rooms clear their own lists before the replay below fills them; otherwise a rejoin
  // would leave ClanRoom's old entries beside the replayed ones.
  OnStateReset();
  for (const Message& message : state.messages) OnNewMessage(message);
  Connected.Raise(this);
}

void Room::OnUserJoined(const User& user) {
  EraseFirst(pastUsers, user.id);
  users.push_back(user);
  UserJoined.Raise(users.back());
}

void Room::OnNewMessage(const Message& message) {
  messages.push_back(message);
  Message& received = messages.back();
  // The room's own record of the author replaces any sender in the payload; an unknown user_id
  // leaves the message without one.
  if (const User* sender = FindUser(received.user_id)) received.sender = *sender;
  else received.sender.reset();
  // Handlers may change the list: they get a copy.
  const Message copy = received;
  MessageReceived.Raise(copy);
  // The listener for the kind runs after MessageReceived, and a kind without a listener is
  // skipped.
  if (copy.custom_data_type)
    if (const auto listener = customListeners.find(*copy.custom_data_type); listener != customListeners.end())
      listener->second(copy);
}

void Room::OnMessageRemoved(const MessageRemovedEventArgs& args) {
  const auto found = std::find_if(messages.begin(), messages.end(),
                                  [&](const Message& message) { return message.timestamp == args.timestamp; });
  if (found == messages.end()) return;
  const Message removed = std::move(*found);
  messages.erase(found);
  // The check comes after the erase, so it sees only the remaining messages: a past user with two
  // messages stays after the first removal and goes after the second.
  if (CanUserBeRemoved(removed.user_id)) EraseFirst(pastUsers, removed.user_id);
  MessageRemoved.Raise(removed);
}

void Room::OnUserLeft(const User& user) {
  const auto found = std::find_if(users.begin(), users.end(), [&](const User& present) { return present.id == user.id; });
  if (found == users.end()) return;
  const User left = std::move(*found);
  users.erase(found);
  // The member is already out of users here; otherwise CanUserBeRemoved would return false each
  // time and everyone who leaves would become a past user.
  if (!CanUserBeRemoved(left.id)) pastUsers.push_back(left);
  UserLeft.Raise(left);
}

}  // namespace TarvoskCloud::Chat
