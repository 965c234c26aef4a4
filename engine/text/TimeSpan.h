/*
 * A span is a single signed tick count, and everything else here is arithmetic on it. Constructors
 * and factories turn units into ticks, the component getters divide and take remainders, and the
 * Total getters divide in floating point. Spans are small values: the operators return new ones,
 * and only += and -= change one in place.
 */
#pragma once
// A length of time in ticks of 100 ns. Components (Days, Hours, ...) are
// truncated toward zero and carry the span's sign; the Total values are
// fractional.

#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

class TimeSpan {
 public:
  // The unit constants are int64_t, so the int arguments of the constructors widen before they are
  // multiplied.
  static constexpr int64_t TicksPerMillisecond = 10000;
  static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  // Explicit, so that a bare integer is not silently taken as ticks.
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Parts are summed without normalizing, so (0, 90, 0) is one and a half hours.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  // The argument count decides what comes first: (1, 2, 3) starts with hours, (1, 2, 3, 4) with
  // days.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
               milliseconds * TicksPerMillisecond) {}

  // Fractional amounts are rounded to the nearest millisecond, as the
  // original runtime does. NaN or a span past the tick range throws
  // std::out_of_range.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);
  // Exact, unlike the factories above, which round to whole milliseconds.
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan Zero() { return TimeSpan(); }

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // Division and remainder both keep the sign: at -90 minutes Hours is -1 and Minutes is -30,
  // while TotalHours is -1.5.
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  // The cast comes before the division, which would otherwise drop the fraction. A double holds
  // tick counts exactly up to 2^53, about 28 years.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan o) { ticks_ += o.ticks_; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan o) { ticks_ -= o.ticks_; return *this; }
  // Compares signed ticks, so -2 h sorts before 1 h; compare Duration() values for magnitude. The
  // default also supplies ==.
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "[-][d.]hh:mm:ss[.fffffff]", e.g. "1.02:03:04.5000000".
  std::string ToString() const;

 private:
  int64_t ticks_ = 0;
};

}  // namespace Engine
