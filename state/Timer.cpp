/*
 * Measures elapsed and remaining seconds against one tick shared by all timers: the source that
 * was set, else the running runtime's clock, else the steady clock.
 */
#include "state/Timer.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"

namespace OPLUX {
namespace {

struct Tick {
  Timer::TickSource source;
  ::Engine::RunWide runWide_{source};
};

Tick& CurrentTick() {
  static Tick tick;
  return tick;
}

int32_t Wrapped(double seconds) {
  // Keeps the low 32 bits, as a system tick count does when it wraps.
  const auto milliseconds = static_cast<int64_t>(std::floor(seconds * 1000.0));
  // Going through unsigned drops the high bits: 2147483648 ms becomes -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(milliseconds)));
}

}  // namespace

int32_t Timer::TickCount() {
  if (const auto& source = CurrentTick().source) return source();
  if (::Engine::Runtime* runtime = ::Engine::Runtime::Current()) return Wrapped(runtime->Clock().Now());
  using namespace std::chrono;
  return Wrapped(duration<double>(steady_clock::now().time_since_epoch()).count());
}

// Running timers keep their old start tick, so set the source before starting them.
void Timer::SetTickSource(TickSource source) { CurrentTick().source = std::move(source); }

void Timer::Start() {
  started = true;
  startTickCount = TickCount();
}

void Timer::CountDown(float time) {
  countDownTime = time;
  Start();
}

double Timer::ElapsedTime() const {
  if (!started) return 0;
  // From 2147483647 to -2147483648 the unsigned difference is 1 ms. Holds for spans below 2^31 ms,
  // about 24.8 days.
  const auto difference = static_cast<int32_t>(static_cast<uint32_t>(TickCount()) - static_cast<uint32_t>(startTickCount));
  return difference / 1000.0;
}

double Timer::RemainingTime() const {
  const double remaining = countDownTime - ElapsedTime();
  return remaining > 0 ? remaining : 0;
}

}  // namespace OPLUX
