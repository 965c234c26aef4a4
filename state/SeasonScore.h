#pragma once
// A player's trophy season as the game server keeps it: this season's and
// the best scores and places, the reset threshold and the estimate.

#include <cstdint>

namespace OPLUX {

struct SeasonScore {
  int32_t currentScore = 0;
  int32_t currentSeasonBestScore = 0;
  int32_t bestScore = 0;
  int32_t previousSeasonBestScore = 0;
  int32_t bestPlace = 0;
  int32_t previousBestPlace = 0;
  int32_t threshold = 0;
  int32_t estimatedSeasonScore = 0;
  int32_t previousScore = 0;
};

}  // namespace OPLUX
