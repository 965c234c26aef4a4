#pragma once
// A chat room on the channel "room:<app>:<name>". The service sends the
// whole state on each join ("room_state": present members, past members who
// still have messages here, messages) and then every change. Sends and
// removals change nothing by themselves: a message enters the room, also
// for its author, when the service echoes it as "new_message". A member who
// leaves with messages in the room stays a past user, so those messages
// keep an author, until the last of them is removed. Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"
#include "net/cloud/Channel.h"
#include "net/cloud/chat/ChatData.h"

namespace TarvoskCloud::Chat {

class Room : public std::enable_shared_from_this<Room> {
 public:
  virtual ~Room() = default;

  std::string name;
  std::vector<Message> messages;
  std::vector<User> users;
  std::vector<User> pastUsers;
  Channel channel;
  ::Engine::Event<Room*> Connected;
  ::Engine::Event<Room*> Disconnected;
  ::Engine::Event<const Message&> MessageReceived;
  ::Engine::Event<const Message&> MessageRemoved;
  ::Engine::Event<const User&> UserJoined;
  ::Engine::Event<const User&> UserLeft;
  // One handler per kind of custom data.
  std::map<std::string, std::function<void(const Message&)>> customListeners;

  void Connect(const std::string& roomName);
  void SendMessage(const std::string& text);
  // `customData` is the record written by its field names.
  void SendMessage(const std::string& text, const std::string& customDataType, const JObject& customData);
  void RemoveMessage(const Message& message) { RemoveMessage(message.timestamp); }
  void RemoveMessage(int64_t timestamp);
  void Invite(const std::string& receiver, const std::string& sender);
  void Leave();
  // A present member first, then a past one; null when neither.
  const User* FindUser(const std::string& userId) const;
  // No present member with the id and no message of theirs in the room.
  bool CanUserBeRemoved(const std::string& userId) const;
  // Messages of that kind reach the callback as MessageOf<T>.
  template <class T>
  void AttachListener(const std::string& customDataType, std::function<void(const MessageOf<T>&)> callback) {
    if (!callback) return;
    customListeners[customDataType] = [callback = std::move(callback)](const Message& message) {
      callback(message.ConvertTo<MessageOf<T>>());
    };
  }

  void OnRoomStateReceived(const RoomStateEventArgs& state);
  void OnUserJoined(const User& user);
  void OnUserLeft(const User& user);
  void OnMessageRemoved(const MessageRemovedEventArgs& args);

  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 protected:
  virtual void OnConnect() {}
  virtual void OnNewMessage(const Message& message);
  // A room state is about to be replayed.
  virtual void OnStateReset() {}

 private:
  void HandleNewMessage(const Message& message) { OnNewMessage(message); }

  ::Engine::LifetimeGuard guard_;
};

}  // namespace TarvoskCloud::Chat
