#pragma once
// The analytics provider's play-time clock: the play time of earlier runs,
// kept in the device store under TimeInGameKey, plus the time of the running
// play period (real time since start-up). Each read folds the period into
// the stored total, so a later run never reads less than was reported.
// Debt: play between the last read and quitting is not counted; the
// provider's own pause and quit hooks come with the provider.
// Class-level, main thread.

#include "engine/core/RunWide.h"

namespace PM {

class ExponeaProvider {
 public:
  static constexpr const char* TimeInGameKey = "ExponeaProvider_TimeInGame";

  // The total play time in seconds.
  static double GetActualTimeInGame();

 private:
  // Real time since start-up when the period was last folded in.
  static inline float foldedAt_ = 0.0f;
  static inline ::Engine::RunWide runWide_{foldedAt_};
};

}  // namespace PM
