/*
 * Reads the mailbox's JSON payloads into plain records by field name, and writes a mail back to
 * JSON. Each function wraps its value in a PayloadReader with a label for that payload, then picks
 * the fields by key. Bigger records are built from smaller ones: a mailbox holds users and mails,
 * a reward holds its info. A mail's own payload stays an unparsed object until GetData asks for it
 * as a type.
 */
#include "net/cloud/mailbox/MailboxData.h"

#include "net/cloud/PayloadReader.h"

namespace TarvoskCloud::Mailbox {

::Engine::JsonValue Message::ToJson() const {
  ::Engine::JsonValue json = ::Engine::JsonValue::MakeObject();
  // The keys must be the ones FromJson reads, because ConvertTo writes the mail out here and reads
  // it back as the typed mail. A field left out here would be lost in that round trip.
  json.Set("user", user.ToJson());
  json.Set("data", data.container);
  json.Set("type", type);
  json.Set("read", read);
  json.Set("timestamp", timestamp);
  return json;
}

Message Message::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "mail");
  Message message;
  message.user = reader.Record<User>("user");
  // A mail without a payload gets an empty object, so users of `data` have no missing case to
  // handle.
  message.data = reader.Object("data").value_or(JObject());
  message.type = reader.String("type");
  message.read = reader.Bool("read");
  message.timestamp = reader.String("timestamp");
  return message;
}

MailboxData MailboxData::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "mailbox");
  return {reader.List<User>("blacklist"), reader.List<Message>("messages")};
}

Reward::Info Reward::Info::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "reward info");
  // The braces fill Info by position, so the reads must keep the order of its declaration.
  // Swapping scope and category would still compile.
  return {reader.Float("score"), reader.Int("rank"),      reader.Int("league"),
          reader.String("scope"), reader.String("category"), reader.Float("best"),
          reader.Floats("range"), reader.Object("custom_data").value_or(JObject())};
}

Reward Reward::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "reward");
  Reward reward;
  reward.ranking_type = reader.String("ranking_type");
  if (std::optional<JObject> items = reader.Object("items")) {
    const PayloadReader amounts(items->container, "reward items");
    // The item names are keys not known beforehand, so the members are walked and each amount is
    // read by its own key: {"a": 3, "b": 5} gives items["a"] = 3 and items["b"] = 5. Without
    // "items" the map stays empty.
    for (const ::Engine::JsonMember& member : items->container.Members()) reward.items[member.key] = amounts.Int(member.key);
  }
  reward.info = reader.Record<Info>("info");
  return reward;
}

BossReward BossReward::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "boss reward");
  return {reader.String("type"), reader.Int("rank"), reader.Int("level"), reader.Float("hp")};
}

Clan Clan::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "clan");
  return {reader.String("id"), reader.String("name"), reader.String("country")};
}

MessageRemovedEventArgs MessageRemovedEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "message removed").String("timestamp")};
}

MarkedAsReadEventArgs MarkedAsReadEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "marked as read").String("timestamp")};
}

BlacklistCanceledEventArgs BlacklistCanceledEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "blacklist canceled").String("user_id")};
}

}  // namespace TarvoskCloud::Mailbox
