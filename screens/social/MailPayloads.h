#pragma once
// The payloads of the game's own mails, written and read by field name: a
// player's text mail, a clan invitation, a support command, the custom data
// of ranking rewards, and the offline send cache kept in the device
// preference "cache_mailbox" until the next connection:
//   {"messages":[{"messageType":"text_message"|"reward_message"|
//     "invitation_message","userId":..,"clanId":..,"title":..,"text":..,
//     "type":..,"customData":..,"dicKeys":[..],"dicVals":[..]}]}
// A string left out is written empty, a list left out as []; a cache that
// does not read back is taken as empty. The list an earlier version kept,
// [{"reward_message":{"title","text","items":{..},"type"}}], still reads:
// as its reward mails.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "net/cloud/JObject.h"

namespace Zuli2Social {

struct TextMessage {
  std::string text;
  std::string title;
  // The sender's avatar: avatar id (negative: the simple picture of avatar
  // -id), frame type + 1 (0 or less: none), VIP level, and a fourth number,
  // joined by ",".
  std::string customData;
  TextMessage() = default;
  TextMessage(std::string title, std::string text, std::string customData)
      : text(std::move(text)), title(std::move(title)), customData(std::move(customData)) {}
  ::TarvoskCloud::JObject ToJObject() const;
  static TextMessage FromJson(const ::Engine::JsonValue& json);
};

struct InvitationMessage {
  std::string text;
  std::string name;
  std::string clanID;
  std::string customData;  // the clan's badge text
  InvitationMessage() = default;
  InvitationMessage(std::string clanID, std::string name, std::string text, std::string customData)
      : text(std::move(text)), name(std::move(name)), clanID(std::move(clanID)), customData(std::move(customData)) {}
  ::TarvoskCloud::JObject ToJObject() const;
  static InvitationMessage FromJson(const ::Engine::JsonValue& json);
};

// A support command from the service ("cmd" mails).
struct CMDMessage {
  std::string text;
  std::string title;
  std::string command;  // matched lower-cased
  std::string value;
  int32_t auto_consumable = 0;  // 1: runs by itself and is never listed
  CMDMessage() = default;
  CMDMessage(std::string title, std::string text, std::string command, std::string value, int32_t autoConsumable)
      : text(std::move(text)),
        title(std::move(title)),
        command(std::move(command)),
        value(std::move(value)),
        auto_consumable(autoConsumable) {}
  ::TarvoskCloud::JObject ToJObject() const;
  static CMDMessage FromJson(const ::Engine::JsonValue& json);
};

// Reward.Info.custom_data of colosseum, world-boss and event rewards.
struct CustomRewardData {
  int32_t fighters_amount = 0;
  int32_t boss_type = 0;
  static CustomRewardData FromJson(const ::Engine::JsonValue& json);
};

struct Two_phase_clan_wars {
  std::string my_clan_name, opp_clan_name, my_clan_badge, opp_clan_badge;
  int32_t my_clan_points = 0, opp_clan_points = 0;
  int64_t my_clan_donations = 0;
  static Two_phase_clan_wars FromJson(const ::Engine::JsonValue& json);
};

// Reward.Info.custom_data of clan-war rewards ("tp_cwars").
struct ClanWarsCustomData {
  Two_phase_clan_wars two_phase_clan_wars;
  static ClanWarsCustomData FromJson(const ::Engine::JsonValue& json);
};

struct MessageCache {
  std::string messageType;
  std::string userId;
  std::string clanId;
  std::string title;
  std::string text;
  std::string type;
  std::string customData;
  std::vector<std::string> dicKeys;
  std::vector<int32_t> dicVals;
  ::Engine::JsonValue ToJson() const;
  static MessageCache FromJson(const ::Engine::JsonValue& json);
};

struct MessageDataCollection {
  std::vector<MessageCache> messages;
  std::string ToJsonText() const;
  // None when the text is neither this object nor the earlier list.
  static std::optional<MessageDataCollection> Parse(const std::string& text);
};

}  // namespace Zuli2Social
