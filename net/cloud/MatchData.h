#pragma once
// The records the cloud matchmaking service delivers for a found match, as
// far as the game reads them: each player's cloud id and the league points
// the match is worth to that player for a win and for a loss.

#include <cstdint>
#include <string>
#include <vector>

namespace TarvoskCloud::Matchmaking {

struct EloData {
  int32_t win_points = 0;
  int32_t lose_points = 0;
};

struct UserMatchData {
  std::string id;
  EloData elo_data;
};

// The real-time session the match plays in.
struct GameData {
  std::string room;
};

struct MatchData {
  std::vector<UserMatchData> players;
  GameData game_data;
};

}  // namespace TarvoskCloud::Matchmaking
