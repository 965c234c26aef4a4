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

}  // namespace TestSupport
