#pragma once
// A calendar date and time of day: ticks of 100 ns since 0001-01-01 00:00 in
// the proleptic Gregorian calendar, with a kind that says whether the clock
// reading is UTC, local or unspecified. Comparisons and differences use the
// clock readings and ignore the kind, as the original runtime does.
//
// Text forms (invariant culture):
//   ToString()        "MM/dd/yyyy HH:mm:ss"          03/05/2021 14:07:09
//   ToString("o")     round trip                     2021-03-05T14:07:09.0000000Z
//   ToString("s")     sortable                       2021-03-05T14:07:09
//   ToString("u")     universal sortable             2021-03-05 14:07:09Z
//                     (the reading as it is: call ToUniversalTime first)
//   ToString("yyyy-MM-dd HH:mm:ss") and other custom patterns of the letters
//   yyyy yy y MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s f..fffffff
//   F..FFFFFFF tt t K zzz zz z, with quoted literals and backslash escapes.
// Parse() reads those forms back strictly and ParseExact() a given pattern.
// A trailing "Z" reads as UTC, an offset as local time, no zone as
// unspecified.
//
// A value or a sum outside 0001-01-01 .. 9999-12-31 throws std::out_of_range.

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"
#include "engine/text/WallClock.h"

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621355968000000000;

  DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();
  // UTC date-times from Unix time.
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  // The clock behind UtcNow and Now, and the zone behind local conversions.
  // Passing nothing restores the system clock.
  static void SetClock(std::shared_ptr<const IWallClock> clock);
  static std::shared_ptr<const IWallClock> Clock();

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  Engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Whole seconds (milliseconds) from 1970-01-01 00:00 to this clock reading,
  // the fraction cut off toward zero; the kind is not looked at.
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  // Fractional amounts are rounded to the nearest millisecond.
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;

  // A local or unspecified reading to UTC, a UTC or unspecified one to local.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  std::string ToString() const;
  // A standard letter ("o", "s", "u", "G", "d", "T", ...) or a custom
  // pattern; an unknown standard letter throws FormatError.
  std::string ToString(std::string_view format) const;

  // The round-trip, sortable, "yyyy-MM-dd[ HH:mm[:ss[.fffffff]]]" and
  // "MM/dd/yyyy[ HH:mm[:ss]]" forms, each with an optional "Z" or offset
  // after a time. Nothing else: no blanks around, no trailing text.
  static std::optional<DateTime> Parse(std::string_view text);
  // Exactly the given custom pattern (or standard letter).
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine
