/*
 * Turns chat payloads into records, and a Message back into JSON. Fields are read by name through
 * a PayloadReader. Message::ToJson and Message::FromJson have to agree on their field names,
 * because Message::ConvertTo builds a typed message by writing the JSON and reading it again.
 */
#include "net/cloud/chat/ChatData.h"

#include "net/cloud/PayloadReader.h"

namespace TarvoskCloud::Chat {

::Engine::JsonValue Message::ToJson() const {
  ::Engine::JsonValue json = ::Engine::JsonValue::MakeObject();
  json.Set("user_id", user_id);
  // An empty optional is left out, not written as null, so the JSON has no such field when it is
  // read again.
  if (sender) json.Set("sender", sender->ToJson());
  json.Set("text", text);
  json.Set("timestamp", timestamp);
  if (custom_data_type) json.Set("custom_data_type", *custom_data_type);
  if (custom_data) json.Set("custom_data", custom_data->container);
  return json;
}

Message Message::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "chat message");
  Message message;
  message.user_id = reader.String("user_id");
  message.text = reader.String("text");
  message.timestamp = reader.Int64("timestamp");
  message.custom_data_type = reader.OptionalString("custom_data_type");
  message.custom_data = reader.Object("custom_data");
  // Room::OnNewMessage later replaces this sender with its own lookup by user_id.
  if (std::optional<JObject> sender = reader.Object("sender")) message.sender = User::FromJson(sender->container);
  return message;
}

ClanMessageData ClanMessageData::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "clan message");
  ClanMessageData data;
  const int32_t type = reader.Int("message_type");
  // A number outside the enum falls back to Normal: 10 gives Emote, while 11 and -1 give Normal. A
  // new last kind has to replace Emote in this check.
  data.message_type = type >= 0 && type <= static_cast<int32_t>(Type::Emote) ? static_cast<Type>(type) : Type::Normal;
  data.subject_id = reader.String("subject_id");
  data.subject_nickname = reader.String("subject_nickname");
  data.power = reader.Int("power");
  data.caller_id = reader.String("caller_id");
  data.caller_nickname = reader.String("caller_nickname");
  data.winner = reader.String("winner");
  data.loser = reader.String("loser");
  return data;
}

MessageRemovedEventArgs MessageRemovedEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "message removed").Int64("timestamp")};
}

RoomStateEventArgs RoomStateEventArgs::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "room state");
  // The values fill RoomStateEventArgs in declaration order; users and past_users have the same
  // type, so swapping them would still compile.
  return {reader.List<User>("users"), reader.List<User>("past_users"), reader.List<Message>("messages")};
}

Invitation Invitation::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "chat invitation");
  return {reader.String("sender"), reader.String("room")};
}

}  // namespace TarvoskCloud::Chat
