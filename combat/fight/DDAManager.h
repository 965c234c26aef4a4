#pragma once
// Dynamic difficulty: one persistent whole percentage, the cloud save's
// "ddaModificator" (default 0), by which the opponents of the next unbeaten
// story level are made stronger or weaker. It applies only to a
// single-player arena battle on the level after the last passed one, while
// the remote switch "_GAME_DDA_ENABLED" (default on) is on. A read clamps
// the value to the remote bounds "_GAME_DDA_MIN_VALUE" (-20) and
// "_GAME_DDA_MAX_VALUE" (1000) in memory only; the store keeps what it has.
// The stored value is read once per run. Debt: moving the value after a
// result comes later; NotifyGameResult only keeps it. Static only; main thread.

#include <cstdint>
#include <optional>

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
  // A story fight on the next unbeaten level ended. Debt: moving the value
  // comes with the difficulty's own rules; the last result is kept.
  static void NotifyGameResult(bool won) { lastNotifiedResult = won; }
  static inline std::optional<bool> lastNotifiedResult;

 private:
  static inline int32_t currentModificator = 0;
  static inline bool isCurrentModificatorLoaded = false;
  static inline ::Engine::RunWide runWide_{currentModificator, isCurrentModificatorLoaded, lastNotifiedResult};
};

}  // namespace Quenthal
