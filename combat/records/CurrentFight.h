#pragma once
// What the current fight is: written by the caller before the fight scene
// loads, read by the rewards, the analytics and the screens around the
// fight. The fight scene's manager offers the same values under its own
// names (GameManager::CurrentGameType and the rest); rules and records read
// them here, below the fight. Main thread.

#include <cstdint>

#include "combat/records/GameMode.h"
#include "combat/records/GameType.h"
#include "combat/records/SpecialGameEventType.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

struct CurrentFight {
  static inline GameMode CurrentGameMode = GameMode::SinglePlayer;
  static inline GameType CurrentGameType = GameType::ArenaBattle;
  // The special event of a SpecialGameEvent fight, and its score so far.
  static inline SpecialGameEventType CurrentSpecialGameEventType = SpecialGameEventType::BossControl;
  static inline int32_t CurrentSpecialGameEventScore = 0;
  // The damage boost level bought for the current fight.
  static inline int32_t currentBoost = 0;
  // The powers of the two fighters, taken when the fight scene starts.
  static inline float realTimePvPPlayerPower = 0;
  static inline float realTimePvPEnemyPower = 0;
  // The quick fight is an old-style one against another player's stored team.
  static inline bool IsOldQuickFight = false;
  // The current fight belongs to a big event; coming back from it reopens
  // no mode screen.
  static inline bool IsBigEvent = false;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{CurrentGameMode, CurrentGameType, CurrentSpecialGameEventType,
                                           CurrentSpecialGameEventScore, currentBoost, realTimePvPPlayerPower,
                                           realTimePvPEnemyPower, IsOldQuickFight, IsBigEvent};
};

}  // namespace Quenthal
