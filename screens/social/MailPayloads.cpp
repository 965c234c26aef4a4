/*
 * Converts mail bodies and the cache of mails to be sent between their records and JSON. Each
 * FromJson picks its fields by key through a PayloadReader, and the ToJObject and ToJson methods
 * write the same keys back. MessageDataCollection wraps the cached mails: ToJsonText writes them
 * as one object, and Parse accepts that object as well as the earlier bare list. Item amounts
 * travel as two parallel lists, dicKeys and dicVals, whose equal positions belong together.
 */
#include "screens/social/MailPayloads.h"

#include <string>
#include <string_view>

#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "net/cloud/PayloadReader.h"

namespace Zuli2Social {

using ::Engine::JsonValue;
using ::TarvoskCloud::JObject;
using ::TarvoskCloud::PayloadReader;

// The keys must match those in FromJson letter for letter; one renamed on a single side loses its
// field on the way back.
JObject TextMessage::ToJObject() const {
  JObject object;
  object.container.Set("text", text);
  object.container.Set("title", title);
  object.container.Set("customData", customData);
  return object;
}

TextMessage TextMessage::FromJson(const JsonValue& json) {
  const PayloadReader read(json, "TextMessage");
  TextMessage message;
  message.text = read.String("text");
  message.title = read.String("title");
  message.customData = read.String("customData");
  return message;
}

// Carries a name where the other mail bodies carry a title; the mail entry shows it as the sender.
// The key is clanID here but clanId in MessageCache, and the two spellings are not
// interchangeable.
JObject InvitationMessage::ToJObject() const {
  JObject object;
  object.container.Set("text", text);
  object.container.Set("name", name);
  object.container.Set("clanID", clanID);
  object.container.Set("customData", customData);
  return object;
}

InvitationMessage InvitationMessage::FromJson(const JsonValue& json) {
  const PayloadReader read(json, "InvitationMessage");
  InvitationMessage message;
  message.text = read.String("text");
  message.name = read.String("name");
  message.clanID = read.String("clanID");
  message.customData = read.String("customData");
  return message;
}

JObject CMDMessage::ToJObject() const {
  JObject object;
  object.container.Set("text", text);
  object.container.Set("title", title);
  object.container.Set("command", command);
  object.container.Set("value", value);
  object.container.Set("auto_consumable", auto_consumable);
  return object;
}

CMDMessage CMDMessage::FromJson(const JsonValue& json) {
  const PayloadReader read(json, "CMDMessage");
  CMDMessage message;
  message.text = read.String("text");
  message.title = read.String("title");
  message.command = read.String("command");
  message.value = read.String("value");
  // A whole number on both sides, not a JSON boolean, whereas value stays text even when it holds
  // digits.
  message.auto_consumable = read.Int("auto_consumable");
  return message;
}

CustomRewardData CustomRewardData::FromJson(const JsonValue& json) {
  const PayloadReader read(json, "CustomRewardData");
  // Filled by position, so the order here has to follow the order of the members; swapped, the two
  // numbers would change places without a compile error.
  return CustomRewardData{read.Int("fighters_amount"), read.Int("boss_type")};
}

Two_phase_clan_wars Two_phase_clan_wars::FromJson(const JsonValue& json) {
  const PayloadReader read(json, "Two_phase_clan_wars");
  Two_phase_clan_wars war;
  war.my_clan_name = read.String("my_clan_name");
  war.opp_clan_name = read.String("opp_clan_name");
  war.my_clan_badge = read.String("my_clan_badge");
  war.opp_clan_badge = read.String("opp_clan_badge");
  war.my_clan_points = read.Int("my_clan_points");
  war.opp_clan_points = read.Int("opp_clan_points");
  // Read as 64 bits, unlike the points, so a sum above 2,147,483,647 still fits.
  war.my_clan_donations = read.Int64("my_clan_donations");
  return war;
}

ClanWarsCustomData ClanWarsCustomData::FromJson(const JsonValue& json) {
  const PayloadReader read(json, "ClanWarsCustomData");
  return ClanWarsCustomData{read.Record<Two_phase_clan_wars>("two_phase_clan_wars")};
}

JsonValue MessageCache::ToJson() const {
  JsonValue entry = JsonValue::MakeObject();
  entry.Set("messageType", messageType);
  entry.Set("userId", userId);
  entry.Set("clanId", clanId);
  entry.Set("title", title);
  entry.Set("text", text);
  entry.Set("type", type);
  entry.Set("customData", customData);
  // The items become two arrays joined by index: 5 of "a" and 2 of "b" give dicKeys ["a","b"] and
  // dicVals [5,2]. Both loops must keep the order of their list, or amounts end up with other
  // names.
  JsonValue keys = JsonValue::MakeArray();
  for (const std::string& key : dicKeys) keys.Append(key);
  entry.Set("dicKeys", std::move(keys));
  JsonValue values = JsonValue::MakeArray();
  for (int32_t value : dicVals) values.Append(value);
  entry.Set("dicVals", std::move(values));
  return entry;
}

MessageCache MessageCache::FromJson(const JsonValue& json) {
  const PayloadReader read(json, "MessageCache");
  MessageCache entry;
  entry.messageType = read.String("messageType");
  entry.userId = read.String("userId");
  entry.clanId = read.String("clanId");
  entry.title = read.String("title");
  entry.text = read.String("text");
  entry.type = read.String("type");
  entry.customData = read.String("customData");
  const ::Engine::JsonArray* keys = read.Array("dicKeys");
  const ::Engine::JsonArray* values = read.Array("dicVals");
  // Pairing needs both arrays and equal lengths. Names ["a","b","c"] with amounts [5,null,7] come
  // out as a with 5 and c with 7.
  if (keys && values && keys->size() == values->size()) {
    // In pairs: a spoiled pair is dropped alone, and no amount slips onto
    // the next item's name.
    for (size_t i = 0; i < keys->size(); ++i) {
      const std::optional<std::string_view> key = (*keys)[i].GetString();
      const std::optional<int32_t> amount = (*values)[i].GetInt();
      if (!key || !amount) {
        ::Orvandel::Log::Warning("MessageCache: item " + std::to_string(i) + " does not read as a name and an amount; dropped");
        continue;
      }
      // The key is only a view, so the list gets its own string. Name and amount are added
      // together, after both checks, which keeps the two lists equally long.
      entry.dicKeys.emplace_back(*key);
      entry.dicVals.push_back(*amount);
    }
    return entry;
  }
  // Lists of unequal lengths pair no amount with a name; read as they stand,
  // the send drops such an entry.
  entry.dicKeys = read.Strings("dicKeys");
  if (values)
    for (const JsonValue& value : *values)
      if (const std::optional<int32_t> amount = value.GetInt()) entry.dicVals.push_back(*amount);
  return entry;
}

// The root is an object even for an empty collection, {"messages":[]}; Parse tells this form from
// the earlier one by the root being an object and not an array.
std::string MessageDataCollection::ToJsonText() const {
  JsonValue list = JsonValue::MakeArray();
  for (const MessageCache& entry : messages) list.Append(entry.ToJson());
  JsonValue collection = JsonValue::MakeObject();
  collection.Set("messages", std::move(list));
  return collection.ToJson();
}

namespace {

// The cache an earlier version of the game kept: a list of
// {"reward_message":{"title","text","items":{name: amount},"type"}}.
MessageDataCollection FromEarlierList(const JsonValue& list) {
  MessageDataCollection collection;
  for (const JsonValue& item : list.Items()) {
    const JsonValue* mail = item.Find("reward_message");
    // An item without a reward_message object is passed over, and the rest of the list is still
    // read.
    if (!mail || !mail->IsObject()) continue;
    const PayloadReader read(*mail, "cached reward mail");
    // The reference stays valid for this turn of the loop, since nothing else is added to messages
    // until the next one. The user and clan ids and customData are not in this form and are left
    // unset.
    MessageCache& entry = collection.messages.emplace_back();
    entry.messageType = "reward_message";
    entry.title = read.String("title");
    entry.text = read.String("text");
    entry.type = read.String("type");
    // A mail without items is kept with empty lists; an item whose amount is no integer is left
    // out together with its name, so the lists stay paired.
    if (const std::optional<JObject> items = read.Object("items"))
      for (const ::Engine::JsonMember& member : items->container.Members())
        if (const std::optional<int32_t> amount = member.value.GetInt()) {
          entry.dicKeys.push_back(member.key);
          entry.dicVals.push_back(*amount);
        }
  }
  return collection;
}

}  // namespace

// Gives nullopt for text that does not parse or whose root is neither array nor object. An empty
// array gives an empty collection instead, so a caller can tell an empty cache from an unreadable
// one.
std::optional<MessageDataCollection> MessageDataCollection::Parse(const std::string& text) {
  const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
  // The earlier form is tried first, because the object check below would refuse its array root.
  if (read && read.value.IsArray()) return FromEarlierList(read.value);
  if (!read || !read.value.IsObject()) return std::nullopt;
  MessageDataCollection collection;
  collection.messages = PayloadReader(read.value, "MessageDataCollection").List<MessageCache>("messages");
  return collection;
}

}  // namespace Zuli2Social
