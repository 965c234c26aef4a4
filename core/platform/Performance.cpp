/*
 * Measures named stretches of time: StartExecution stores a start tick under a key, and
 * EndExecution removes it and logs the elapsed time. Unmatched calls are logged and otherwise
 * ignored.
 */
#include "core/platform/Performance.h"

#include <chrono>
#include <cstdint>
#include <map>

#include "core/logging/Log.h"

namespace Orvandel::Diagnostics {
namespace {
// Key -> start, in ticks of 100 ns.
std::map<std::string, int64_t>& RegisteredExecutions() {
  static std::map<std::string, int64_t> executions;
  return executions;
}
int64_t NowTicks() {
  using namespace std::chrono;
  // The steady clock does not jump when the system time is changed.
  return duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void Performance::StartExecution(const std::string& key) {
  auto& executions = RegisteredExecutions();
  // A second start keeps the first start time.
  if (executions.count(key)) {
    Log::InfoFormat("The key {0} already is measured. ignoring", key);
    return;
  }
  executions[key] = NowTicks();
}

void Performance::EndExecution(const std::string& key) {
  auto& executions = RegisteredExecutions();
  auto it = executions.find(key);
  if (it == executions.end()) {
    Log::InfoFormat("The key {0} already not being currently measured. ignoring", key);
    return;
  }
  const double seconds = static_cast<double>(NowTicks() - it->second) / 1e7;
  // Frees the key, so it can be started again.
  executions.erase(it);
  // For example, 250,000 ticks are 0.025 seconds, or 1.5 frames of a sixtieth of a second.
  const float frames = static_cast<float>(seconds / (1.0 / 60.0));
  Log::InfoFormat("Execution of {0} ended. Measured time: {1}. Approx: {2} 60FPS frames", key, seconds, frames);
}

}  // namespace Orvandel::Diagnostics
