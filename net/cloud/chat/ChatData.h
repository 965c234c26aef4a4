#pragma once
// The records of the cloud chat rooms: a message (its author looked up in
// the room on arrival, its key the timestamp, an optional kind of custom
// data), the clan events the service posts into a clan room, the room
// state sent on each join, and the event payloads. Every record is read by
// field name (PayloadReader); texts and custom data come from other players.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "net/cloud/JObject.h"
#include "net/cloud/User.h"

namespace TarvoskCloud::Chat {

struct Message {
  std::optional<User> sender;
  std::string user_id;
  std::string text;
  int64_t timestamp = 0;
  std::optional<std::string> custom_data_type;
  std::optional<JObject> custom_data;

  // custom_data read as a T; none without custom data.
  template <class T>
  std::optional<T> GetData() const {
    if (!custom_data) return std::nullopt;
    return custom_data->ToObject<T>();
  }
  // The whole message read again as a T (a MessageOf<T> of it).
  template <class T>
  T ConvertTo() const {
    return T::FromJson(ToJson());
  }
  ::Engine::JsonValue ToJson() const;
  static Message FromJson(const ::Engine::JsonValue& json);
};

// A message whose custom data is read as a T. (C++ cannot name a class and
// a template alike, so the typed message is MessageOf.)
template <class T>
struct MessageOf : Message {
  T GetData() const { return Message::GetData<T>().value_or(T{}); }
  static MessageOf FromJson(const ::Engine::JsonValue& json) { return MessageOf{Message::FromJson(json)}; }
};

// Custom data of kind "clan_message".
struct ClanMessageData {
  enum class Type : int32_t {
    Normal = 0,
    Battle = 1,
    JoinRequest = 2,
    FightResult = 3,
    MemberJoined = 4,
    MemberLeft = 5,
    MemberKicked = 6,
    MemberPromoted = 7,
    MemberDemoted = 8,
    MemberDonated = 9,
    Emote = 10,
  };
  Type message_type = Type::Normal;
  std::string subject_id;
  std::string subject_nickname;
  int32_t power = 0;
  std::string caller_id;
  std::string caller_nickname;
  std::string winner;
  std::string loser;
  static ClanMessageData FromJson(const ::Engine::JsonValue& json);
};

struct MessageRemovedEventArgs {
  int64_t timestamp = 0;
  static MessageRemovedEventArgs FromJson(const ::Engine::JsonValue& json);
};

struct RoomStateEventArgs {
  std::vector<User> users;
  std::vector<User> past_users;
  std::vector<Message> messages;
  static RoomStateEventArgs FromJson(const ::Engine::JsonValue& json);
};

struct Invitation {
  std::string sender;
  std::string room;
  static Invitation FromJson(const ::Engine::JsonValue& json);
};

}  // namespace TarvoskCloud::Chat
