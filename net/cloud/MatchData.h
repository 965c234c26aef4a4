#pragma once
// The records the cloud matchmaking service delivers for a found match, as
// far as the game reads them: each player's cloud id and the league points
// the match is worth to that player for a win and for a loss. A bot standing
// in for a real player (id "bot") carries that player's stored party as its
// custom data (compact character records) and, in its custom match data,
// "trophies": class number as text to that player's trophies.

#include <cstdint>
#include <string>
#include <optional>
#include <vector>

#include "engine/json/JsonValue.h"

namespace TarvoskCloud::Matchmaking {

struct EloData {
  int32_t win_points = 0;
  int32_t lose_points = 0;
};

// Every field starts empty, so a record may be written naming only the
// fields it sets.
struct UserMatchData {
  std::string id{};
  EloData elo_data{};
  std::optional<std::string> custom_data{};
  std::optional<::Engine::JsonValue> custom_match_data{};
};

// The real-time session the match plays in.
struct GameData {
  std::string room{};
};

struct MatchData {
  std::vector<UserMatchData> players{};
  GameData game_data{};
};

}  // namespace TarvoskCloud::Matchmaking
