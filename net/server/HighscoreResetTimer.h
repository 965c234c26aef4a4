#pragma once
// One of the game server's highscore resets, matched by its position in the
// application-information reply. Its week is kept on the device under
// "oplux_hrt_week_" + index + "_" + name (default -1), so a renamed reset
// reads the week stored under its new name. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "state/Timer.h"

namespace OPLUX {

class HighscoreResetTimer {
 public:
  explicit HighscoreResetTimer(int32_t index) : Index(index) {}

  int32_t Index = 0;
  std::string Name;
  int32_t Threshold = 0;
  Timer timer;
  // Raised with the timer when its stored week changes.
  ::Engine::Event<const HighscoreResetTimer&> WeekEnded;

  int32_t Week() const;
  // A different week is stored (and the store saved) and raises WeekEnded.
  void SetWeek(int32_t week);
  int32_t RemainingTime() const { return static_cast<int32_t>(timer.RemainingTime()); }
  void SetRemainingTime(int32_t seconds) { timer.CountDown(static_cast<float>(seconds)); }
};

}  // namespace OPLUX
