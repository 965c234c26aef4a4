/*
 * Builds spans from fractional amounts and prints them. The factories differ only in the
 * milliseconds per unit they hand to one helper, which rounds, checks the range and scales to
 * ticks. Printing works on the unsigned magnitude, with the sign written first.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Engine {
namespace {

TimeSpan Interval(double value, double millisecondsPerUnit) {
  // NaN needs its own test, since it compares false against both limits below.
  if (std::isnan(value)) throw std::out_of_range("TimeSpan from NaN");
  // Half a millisecond away from zero plus the truncating cast rounds to nearest: 2.5 ms becomes
  // 3.0, then 30000 ticks; -2.5 becomes -3.
  const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  constexpr double limit = 922337203685477.0;  // tick range in milliseconds
  // Must precede the cast, which is undefined for a double outside int64_t.
  if (milliseconds > limit || milliseconds < -limit) throw std::out_of_range("TimeSpan too long");
  return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86400000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3600000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1.0); }

std::string TimeSpan::ToString() const {
  const bool negative = ticks_ < 0;
  // Negating as unsigned also handles the smallest int64_t, whose positive counterpart does not
  // fit.
  const uint64_t t = negative ? uint64_t{0} - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  const uint64_t days = t / TicksPerDay;
  const uint64_t rest = t % TicksPerDay;
  char buffer[64];
  int n = 0;
  if (negative) buffer[n++] = '-';
  if (days > 0) n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", static_cast<unsigned long long>(days));
  n += std::snprintf(buffer + n, sizeof buffer - n, "%02llu:%02llu:%02llu",
                     static_cast<unsigned long long>(rest / TicksPerHour),
                     static_cast<unsigned long long>(rest / TicksPerMinute % 60),
                     static_cast<unsigned long long>(rest / TicksPerSecond % 60));
  // One tick is the seventh decimal, so -15000000 ticks print as "-00:00:01.5000000".
  const uint64_t fraction = rest % TicksPerSecond;
  if (fraction != 0) std::snprintf(buffer + n, sizeof buffer - n, ".%07llu", static_cast<unsigned long long>(fraction));
  return buffer;
}

}  // namespace Engine
