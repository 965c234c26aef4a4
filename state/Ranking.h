#pragma once
// One entry of a league ranking as the game server lists it; the central
// state keeps the league's entries for the old PvP's opponent search.

#include <cstdint>
#include <optional>
#include <string>

namespace OPLUX {

struct Ranking {
  std::string id;
  std::optional<int64_t> userLevel;
  // The entry is the player's own.
  bool isUser = false;
};

}  // namespace OPLUX
