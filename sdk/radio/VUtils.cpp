/*
 * Supplies the radio's timestamp and its shared random generator.
 */
#include "sdk/radio/VUtils.h"

#include <chrono>

#include "engine/text/DateTime.h"

namespace BrevundMusicStreaming {

double VUtils::GetTimestamp() {
  const auto clock = ::Engine::DateTime::Clock();
  const int64_t now = clock->UtcNowTicks();
  // The start point is moved into local time, the current time is not.
  const int64_t epoch =
      ::Engine::DateTime::UnixEpochTicks + clock->LocalOffsetTicks(::Engine::DateTime::UnixEpochTicks);
  // The offset is the one in force at the epoch, not now: with +2 hours there, the result is 7200
  // below the Unix time.
  return static_cast<double>(now - epoch) / static_cast<double>(::Engine::TimeSpan::TicksPerSecond);
}

::Engine::RandomStream& VUtils::Generator() {
  // Constructed on the first call only, so later shuffles continue one sequence instead of
  // reseeding.
  static ::Engine::RandomStream generator(static_cast<int32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^
      std::chrono::system_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace BrevundMusicStreaming
