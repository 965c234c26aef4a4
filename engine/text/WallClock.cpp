#include "engine/text/WallClock.h"

#include <chrono>
#include <ctime>

namespace Engine {
namespace {
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr int64_t kTicksPerSecond = 10000000;
}  // namespace

int64_t SystemWallClock::UtcNowTicks() const {
  using namespace std::chrono;
  const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return kUnixEpochTicks + static_cast<int64_t>(since) * 10;
}

int64_t SystemWallClock::LocalOffsetTicks(int64_t utcTicks) const {
  int64_t seconds = (utcTicks - kUnixEpochTicks) / kTicksPerSecond;
  // localtime_r knows the zone's rules only within time_t's range; far
  // dates use the offset of the nearest representable one.
  constexpr int64_t limit = 253402300799;  // 9999-12-31 23:59:59
  if (seconds > limit) seconds = limit;
  if (seconds < -limit) seconds = -limit;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace Engine
