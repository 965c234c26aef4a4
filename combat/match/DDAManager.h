#pragma once
// Dynamic difficulty: one persistent whole percentage, the cloud save's
// "ddaModificator" (default 0), by which the opponents of the next unbeaten
// story level are made stronger or weaker. It applies only to a
// single-player arena battle on the level after the last passed one, while
// the remote switch "_GAME_DDA_ENABLED" (default on) is on. A read clamps
// the value to the remote bounds "_GAME_DDA_MIN_VALUE" (-20) and
// "_GAME_DDA_MAX_VALUE" (1000) in memory only; the store keeps what it has.
// The stored value is read once per run. Each result on that level moves
// it: a win climbs a negative value back by half (at least
// "_GAME_DDA_INCREASE_VALUE", 2), a loss takes half of a positive one (at
// least "_GAME_DDA_DECREASE_VALUE", 3), within the bounds, and stores it;
// while switched off a result leaves it alone.
// Static only; main thread.

#include <cstdint>

#include "engine/core/RunWide.h"

namespace Quenthal {

class DDAManager {
 public:
  static constexpr const char* StoredKey = "ddaModificator";

  static bool IsDDAAvailable();
  // The modifier as a share: the clamped percentage / 100.
  static float GetCurrentModificator();
  static int32_t MinDDA();
  static int32_t MaxDDA();
  // A story fight on the next unbeaten level ended: moves the value (read
  // from the store first if not yet read) and stores it. While switched off
  // the value is left as it is.
  static void NotifyGameResult(bool isWon);

 private:
  static inline int32_t currentModificator = 0;
  static inline bool isCurrentModificatorLoaded = false;
  static inline ::Engine::RunWide runWide_{currentModificator, isCurrentModificatorLoaded};
};

}  // namespace Quenthal
