#pragma once
// A player's standing in one week's league group, as the game server sends
// it; the league rules read it and the client's reply models bind it.

#include <cstdint>
#include <optional>
#include <string>

namespace OPLUX {

struct LeagueResult {
  std::optional<int32_t> league;
  // The player's group within the league.
  std::string chunkId;
  int32_t rank = 0;
  int32_t week = 0;
  float score = 0;
};

}  // namespace OPLUX
