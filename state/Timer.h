#pragma once
// A countdown and stopwatch of the game server's calendar on a millisecond
// tick count. Nothing ticks per frame: elapsed and remaining times are
// computed on demand from one start tick and one length. The tick wraps as
// a 32-bit count, and differences are taken in 32-bit arithmetic so a wrap
// between start and now still measures right. Main thread.

#include <cstdint>

#include "engine/core/StdFunction.h"

namespace OPLUX {

class Timer {
 public:
  using TickSource = std::function<int32_t()>;

  bool started = false;
  int32_t startTickCount = 0;
  double countDownTime = 0;

  void Start();
  // Starts counting down from `time` seconds.
  void CountDown(float time);
  // Seconds since the start; 0 when never started.
  double ElapsedTime() const;
  // Seconds left of the countdown, never below 0.
  double RemainingTime() const;

  // Milliseconds of the running frame loop's clock (the steady clock, or a
  // test host's manual one), else of the steady clock.
  static int32_t TickCount();
  // Puts another tick behind every timer (a test); empty restores the default.
  static void SetTickSource(TickSource source);
};

}  // namespace OPLUX
