#pragma once
// How the current fight is played: against the AI, another player's stored
// team, in real time, in the tower or for the clan. Analytics report it by
// member name.

#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

enum class GameMode : int32_t {
  SinglePlayer = 0,
  MultiPlayer = 1,
  MultiPlayerAppleTV = 2,
  SurvivalTower = 3,
  MultiPlayerRealTime = 4,
  ClanFights = 5,
};

template <>
struct EnumNames<GameMode> {
  static constexpr auto entries = EnumTable<GameMode::ClanFights>({
      {GameMode::SinglePlayer, "SinglePlayer"},
      {GameMode::MultiPlayer, "MultiPlayer"},
      {GameMode::MultiPlayerAppleTV, "MultiPlayerAppleTV"},
      {GameMode::SurvivalTower, "SurvivalTower"},
      {GameMode::MultiPlayerRealTime, "MultiPlayerRealTime"},
      {GameMode::ClanFights, "ClanFights"},
  });
};

}  // namespace Quenthal
