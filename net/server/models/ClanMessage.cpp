/*
 * Builds a ClanMessage from the fields of a channel message. The JSON overload only splits the
 * text into fields; the map overload does the rest and knows two layouts, a membership request
 * marked by "type" and an ordinary message whose kind is in "m_type". Numbers are checked before
 * texts are copied, and one bad number gives up the whole message.
 */
#include "net/server/models/ClanMessage.h"

#include <stdexcept>

#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/text/NumberParse.h"
#include "net/server/MessageManager.h"

namespace OPLUX {
namespace {

// The field's decimal value; none when absent. False when present and not
// a number.
template <class N>
bool ReadNumber(const ClanMessage::Fields& fields, const char* key, std::optional<N>& out) {
  // An absent key leaves out untouched and still counts as success, so callers test the optional
  // before using it. A boolean under a number key fails.
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  if (!it->second.IsString()) return false;
  if constexpr (sizeof(N) == 8)
    out = ::Engine::ParseLong(it->second.AsString());
  else
    out = ::Engine::ParseInt(it->second.AsString());
  return out.has_value();
}

std::string TextOf(const ::Engine::JsonValue& value) {
  if (value.IsBool()) return value.AsBool() ? "true" : "false";
  return value.AsString();
}

void SetIfPresent(const ClanMessage::Fields& fields, const char* key, std::string& out) {
  if (auto it = fields.find(key); it != fields.end()) out = TextOf(it->second);
}

std::optional<ClanMessage> Malformed(const std::string& messageID, const char* key) {
  ::Orvandel::Log::Error("Clan message " + messageID + " dropped: \"" + key + "\" is not a number");
  return std::nullopt;
}

}  // namespace

std::optional<ClanMessage> ClanMessage::CreateFromJSON(const std::string& json, const std::string& messageID,
                                                       bool isAdding) {
  return CreateFromJSON(MessageManager::ReadFields(json), messageID, isAdding);
}

std::optional<ClanMessage> ClanMessage::CreateFromJSON(const Fields& fields, const std::string& messageID, bool) {
  if (fields.empty()) return std::nullopt;
  ClanMessage message;
  message.MessageID = messageID;
  // This layout returns early, so "role", "m_type" and "date" are not looked at here. For example,
  // a CML of "12" gives CreatorLvl 12, and a missing CML leaves it at 0.
  if (auto type = fields.find("type"); type != fields.end() && TextOf(type->second) == "MembershipRequest") {
    std::optional<int32_t> level;
    if (!ReadNumber(fields, "CML", level)) return Malformed(messageID, "CML");
    SetIfPresent(fields, "CMB", message.CreatorID);
    SetIfPresent(fields, "CMN", message.CreatorName);
    if (level) message.CreatorLvl = *level;
    message.MessageType = Type::JoinRequest;
    return message;
  }
  std::optional<int32_t> role, type;
  std::optional<int64_t> date;
  if (!ReadNumber(fields, "role", role)) return Malformed(messageID, "role");
  if (!ReadNumber(fields, "m_type", type)) return Malformed(messageID, "m_type");
  if (!ReadNumber(fields, "date", date)) return Malformed(messageID, "date");
  if (role) message.CreatorRole = static_cast<ClanMember::Role>(*role);
  SetIfPresent(fields, "name", message.CreatorName);
  SetIfPresent(fields, "id", message.CreatorID);
  SetIfPresent(fields, "winner", message.WinnerName);
  SetIfPresent(fields, "loser", message.LoserName);
  if (type) message.MessageType = static_cast<Type>(*type);
  // MessageType must already be set, because it decides where "msg" goes: with m_type "1" (Battle)
  // the text "r42" becomes RoomID, otherwise it becomes Text.
  SetIfPresent(fields, "msg", message.MessageType == Type::Battle ? message.RoomID : message.Text);
  // Other kinds leave IsDateSet false even when a date came, though a date that is not a number
  // has already dropped them above.
  if (date && message.MessageType == Type::Normal) {
    // A date beyond the calendar is as broken as one that is no number.
    try {
      message.Date = GetDateTime(*date);
    } catch (const std::out_of_range&) {
      return Malformed(messageID, "date");
    }
    message.IsDateSet = true;
  }
  return message;
}

::Engine::DateTime ClanMessage::GetDateTime(int64_t seconds) {
  return ::Engine::DateTime::FromUnixSeconds(seconds).ToLocalTime();
}

}  // namespace OPLUX
