#pragma once
// The records of cloud matchmaking: a found match (its game data and the two
// players' records), a friend's challenge, and the matchmaking channel's
// event payloads. A bot standing in for a real player (id "bot") carries
// that player's stored party as its custom data (compact character records,
// any JSON value: the quick match decodes its text form) and, in its custom
// match data, "trophies": class number as text to that player's trophies.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "net/cloud/JObject.h"
#include "net/cloud/User.h"

namespace TarvoskCloud::Matchmaking {

enum class Gender : int32_t { male = 0, female = 1 };

struct BotData {
  Gender gender = Gender::male;
  std::string avatar_link;
  static BotData FromJson(const ::Engine::JsonValue& json);
};

struct EloData {
  int32_t win_points = 0;
  int32_t lose_points = 0;
  int32_t current_points = 0;
  int32_t bonus_win_points = 0;
  int32_t bonus_lose_points = 0;
  static EloData FromJson(const ::Engine::JsonValue& json);
};

struct ClanData {
  int32_t clan_score = 0;
  std::string clan_name;
  std::string clan_id;
  std::string clan_badge;
  static ClanData FromJson(const ::Engine::JsonValue& json);
};

struct UserMatchData : User {
  BotData bot_data;
  EloData elo_data;
  ClanData clan_data;
  std::optional<JObject> custom_match_data;
  std::string ghost_id;
  // A match record's custom data may be any JSON value (a bot's party is a
  // list), so it hides the user record's object-only one.
  std::optional<::Engine::JsonValue> custom_data;

  // custom_match_data read as a T; an empty T when absent.
  template <class T>
  T GetCustomMatchData() const {
    return custom_match_data ? custom_match_data->ToObject<T>() : T{};
  }
  // The custom data as text: a string as it stands, any other value as JSON.
  std::optional<std::string> CustomDataText() const;

  static UserMatchData FromJson(const ::Engine::JsonValue& json);
};

struct GameData {
  std::string pool;
  std::string region;
  std::string room;
  int64_t timestamp = 0;
  std::string type;
  static GameData FromJson(const ::Engine::JsonValue& json);
};

struct MatchData {
  GameData game_data;
  std::vector<UserMatchData> players;
  static MatchData FromJson(const ::Engine::JsonValue& json);
};

// A friend's challenge: the player who invites and the game data whose room
// names the invitation.
struct Invitation {
  UserMatchData opponent;
  GameData game_data;
  bool operator==(const Invitation& other) const {
    return opponent.id == other.opponent.id && game_data.room == other.game_data.room;
  }
  static Invitation FromJson(const ::Engine::JsonValue& json);
};

struct OpponentFoundEventArgs {
  std::string room;
  static OpponentFoundEventArgs FromJson(const ::Engine::JsonValue& json);
};

struct InvitationSentEventArgs {
  std::string room;
  std::string friend_id;
  static InvitationSentEventArgs FromJson(const ::Engine::JsonValue& json);
};

struct InvitationCanceledEventArgs {
  std::string room;
  static InvitationCanceledEventArgs FromJson(const ::Engine::JsonValue& json);
};

struct ServerErrorEventArgs {
  std::string message;
  static ServerErrorEventArgs FromJson(const ::Engine::JsonValue& json);
};

}  // namespace TarvoskCloud::Matchmaking
