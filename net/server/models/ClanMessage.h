#pragma once
// A clan-chat message as the clan's channel carries it (a map of texts),
// and a gift between friends. A message's numbers ("role", "m_type", "CML",
// "date") are decimal texts; one that is not comes from a broken or hostile
// sender, and the whole message is dropped with an error line.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/json/JsonValue.h"
#include "engine/text/DateTime.h"
#include "net/server/Clan.h"
#include "net/server/models/FriendArgs.h"

namespace OPLUX {

class ClanMessage {
 public:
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
  // A message's fields as the cloud's reader leaves them: texts, and
  // booleans as they came.
  using Fields = std::map<std::string, ::Engine::JsonValue>;

  Type MessageType = Type::Normal;
  ClanMember::Role CreatorRole = ClanMember::Role::None;
  std::string CreatorName;
  std::string CreatorID;
  std::string MessageID;
  std::string Text;
  std::string RoomID;
  std::string WinnerName;
  std::string LoserName;
  ::Engine::DateTime Date;
  bool IsDateSet = false;
  int32_t CreatorLvl = 0;

  // None for a text that is no JSON object, an empty map or a malformed
  // number. isAdding has no effect.
  static std::optional<ClanMessage> CreateFromJSON(const std::string& json, const std::string& messageID,
                                                   bool isAdding);
  static std::optional<ClanMessage> CreateFromJSON(const Fields& fields, const std::string& messageID,
                                                   bool isAdding);
  // The Unix time in the device's local time.
  static ::Engine::DateTime GetDateTime(int64_t seconds);
};

struct GiftMessage {
  enum class Type : int32_t { Request = 0, Standard = 1 };

  GiftMessage() = default;
  GiftMessage(Type type, Friend friend_) : type(type), friend_(std::move(friend_)) {}

  Type type = Type::Standard;
  // "friend" in the design; a reserved word here.
  Friend friend_;
  int32_t giftAmount = 1000;
};

}  // namespace OPLUX
