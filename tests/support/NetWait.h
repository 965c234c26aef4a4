#pragma once
// Waiting in tests for results that another thread delivers: network
// exchanges and worker-thread jobs. Real time passes on that thread between
// frames, so each frame yields for a moment before the predicate is checked
// again; a bare frame count would be used up in milliseconds on a loaded
// machine. The frame limit is generous so a slow sanitizer build still gets
// there.

#include <chrono>
#include <thread>

#include "engine/core/StdFunction.h"
#include "engine/testing/TestHost.h"

namespace TestSupport {

inline bool RunUntilNet(Engine::TestHost& host, const std::function<bool()>& predicate, int maxFrames = 10000) {
  return host.RunUntil(
      [&] {
        if (predicate()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
      },
      maxFrames);
}

// Frames for a moment of real time with the clock frozen, so that what is
// on its way gets in and no timer moves.
inline void SettleNet(Engine::TestHost& host) {
  const float frameTime = host.FrameTime();
  host.SetFrameTime(0);
  RunUntilNet(host, [] { return false; }, 50);
  host.SetFrameTime(frameTime);
}

// Seconds of test time in frames of a tenth, the clock frozen again after.
inline void PassInTenths(Engine::TestHost& host, double seconds) {
  host.SetFrameTime(0.1f);
  host.StepSeconds(seconds);
  host.SetFrameTime(0);
}

}  // namespace TestSupport
