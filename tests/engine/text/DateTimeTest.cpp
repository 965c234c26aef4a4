/*
 * Checks calendar dates, time spans, their text forms and the clocks behind them. All values rest
 * on one count of 100-nanosecond ticks from the start of year 1, so most tests build a value from
 * fields and compare ticks, or go from ticks or text back to fields. Equality looks at the ticks
 * alone, which is why Kind is checked separately. Tests that need the current time or a zone use a
 * fixture with a manual clock two hours ahead of UTC, and the last test reads the real system
 * clock and changes TZ for a moment.
 */
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/text/FormatError.h"

namespace Engine {
namespace {

constexpr int64_t kHour = TimeSpan::TicksPerHour;

// Installs a manual clock for one test and puts the system clock back.
class DateTimeClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock stands at noon UTC, and the second argument is the local offset, so local time is
    // 14:00.
    clock_ = std::make_shared<ManualWallClock>(DateTime(2021, 3, 5, 12, 0, 0).Ticks(), 2 * kHour);
    DateTime::SetClock(clock_);
  }
  // The clock is a static setting of DateTime. Left installed, it would give later tests a frozen
  // time.
  void TearDown() override { DateTime::SetClock(nullptr); }
  // Shared with DateTime, so moving this clock forward changes what Now() and UtcNow() return.
  std::shared_ptr<ManualWallClock> clock_;
};

TEST(DateTimeTest, KnownTicks) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
  EXPECT_EQ(DateTime::UnixEpoch().Kind(), DateTimeKind::Utc);
  // The first day of year 1 is tick 0, the lowest value allowed.
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  // A millisecond is 10000 ticks, so the last one of year 9999 begins 9999 ticks before the
  // maximum.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
}

TEST(DateTimeTest, CalendarFieldsSurviveTheTicks) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    DayOfWeek dow;
    int dayOfYear;
  };
  // The rows sit around the leap year rules. 1600 and 2000 are leap years and 1900 is not: 29
  // February 1600 is day 31 + 29 = 60, and 1 March 1900 is day 31 + 28 + 1 = 60 as well.
  const std::vector<Case> cases = {
      {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
      {1600, 2, 29, 1, 2, 3, 4, DayOfWeek::Tuesday, 60},
      {1900, 3, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 60},
      {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
      {2000, 2, 29, 23, 59, 59, 999, DayOfWeek::Tuesday, 60},
      {2000, 12, 31, 12, 0, 0, 0, DayOfWeek::Sunday, 366},
      {2023, 12, 31, 0, 0, 0, 0, DayOfWeek::Sunday, 365},
      {2024, 1, 1, 8, 30, 0, 0, DayOfWeek::Monday, 1},
      {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
  };
  for (const auto& c : cases) {
    const DateTime dt(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    // Built from the ticks alone, so the fields below are computed back and not remembered.
    const DateTime back(dt.Ticks());
    EXPECT_EQ(back.Year(), c.y);
    EXPECT_EQ(back.Month(), c.mo);
    EXPECT_EQ(back.Day(), c.d);
    EXPECT_EQ(back.Hour(), c.h);
    EXPECT_EQ(back.Minute(), c.mi);
    EXPECT_EQ(back.Second(), c.s);
    EXPECT_EQ(back.Millisecond(), c.ms);
    EXPECT_EQ(back.DayOfWeek(), c.dow) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
  }
}

TEST(DateTimeTest, InvalidFieldsAndRangesThrow) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // A century year is a leap year only if 400 divides it, so 1900 is refused and 2000 on the next
  // line is accepted.
  EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
  EXPECT_NO_THROW(DateTime(2000, 2, 29));
  EXPECT_THROW(DateTime(2021, 13, 1), std::out_of_range);
  // Hour 24 is not taken as midnight of the next day.
  EXPECT_THROW(DateTime(2021, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  // The explicit int64_t selects the constructor that takes ticks.
  EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
  // 2^40 seconds are more than 34000 years, far past year 9999. The call must throw and not
  // overflow.
  EXPECT_THROW(DateTime::FromUnixSeconds(int64_t{1} << 40), std::out_of_range);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
}

TEST(DateTimeTest, UnixSecondsAndMilliseconds) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpoch());
  const DateTime t = DateTime::FromUnixSeconds(1700000000);
  EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss"), "2023-11-14 22:13:20");
  EXPECT_EQ(t.ToUnixSeconds(), 1700000000);
  const DateTime ms = DateTime::FromUnixMilliseconds(1700000000123);
  EXPECT_EQ(ms.ToUnixMilliseconds(), 1700000000123);
  // The 123 milliseconds are cut off, not rounded.
  EXPECT_EQ(ms.ToUnixSeconds(), 1700000000);
  EXPECT_EQ(ms.Millisecond(), 123);
  EXPECT_EQ(DateTime(1970, 1, 1, 0, 1, 30).ToUnixSeconds(), 90);
  // The fraction is cut toward zero, also before 1970.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), 0);
  // This is 1.5 seconds before 1970, and cutting -1.5 toward zero gives -1. Rounding down would
  // give -2.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 58, 500).ToUnixSeconds(), -1);
  // The left side is Utc and the right side Unspecified. They are equal because only ticks are
  // compared.
  EXPECT_EQ(DateTime::FromUnixSeconds(-86400), DateTime(1969, 12, 31));
}

TEST(DateTimeTest, AddingAndDifferences) {
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-1), DateTime(2023, 12, 31));
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(0.5), DateTime(2024, 1, 1, 12, 0, 0));
  // 1.5 seconds at 10000000 ticks each.
  EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1.5).Ticks() - DateTime(2024, 1, 1).Ticks(), 15000000);
  // Fractions round to the nearest millisecond.
  EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.0004), DateTime(2024, 1, 1));
  EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.0006).Millisecond(), 1);
  // Negative fractions round by size too: -0.6 milliseconds becomes -1 millisecond, which is
  // -10000 ticks.
  EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(-0.0006), DateTime(2024, 1, 1).AddTicks(-10000));
  // Arithmetic keeps the Kind of the value it started from.
  EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).AddHours(1).Kind(), DateTimeKind::Utc);

  // 2024 has a 29 February, so the span is two whole days and six hours: 2.25 days, or 2.25 *
  // 86400 = 194400 seconds.
  const TimeSpan span = DateTime(2024, 3, 1, 6, 0, 0) - DateTime(2024, 2, 28);
  EXPECT_DOUBLE_EQ(span.TotalDays(), 2.25);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 194400.0);
  EXPECT_EQ(span.Days(), 2);
  EXPECT_EQ(span.Hours(), 6);
  // With three arguments a TimeSpan takes hours, minutes and seconds. Days come first only when
  // four or five are given.
  EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan(1, 2, 3), DateTime(2024, 1, 1, 1, 2, 3));
  EXPECT_EQ(DateTime(2024, 1, 1) - TimeSpan(0, 0, 1), DateTime(2023, 12, 31, 23, 59, 59));
  EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
}

TEST(TimeSpanTest, ComponentsTotalsAndText) {
  const TimeSpan s(1, 2, 3, 4, 500);
  EXPECT_EQ(s.Days(), 1);
  EXPECT_EQ(s.Hours(), 2);
  EXPECT_EQ(s.Minutes(), 3);
  EXPECT_EQ(s.Seconds(), 4);
  EXPECT_EQ(s.Milliseconds(), 500);
  // Totals take in the whole span, here 24 + 2 hours plus the minutes and seconds as fractions,
  // while Hours() gives only the 2 left beside the full day.
  EXPECT_DOUBLE_EQ(s.TotalHours(), 26.0 + 3.0 / 60 + 4.5 / 3600);
  EXPECT_EQ(s.ToString(), "1.02:03:04.5000000");
  const TimeSpan negative = TimeSpan::FromSeconds(-90);
  // Each component carries the sign, so -90 seconds is -1 minute and -30 seconds. The text form
  // writes the sign once, in front.
  EXPECT_EQ(negative.Minutes(), -1);
  EXPECT_EQ(negative.Seconds(), -30);
  EXPECT_EQ(negative.ToString(), "-00:01:30");
  EXPECT_EQ(negative.Duration(), TimeSpan::FromSeconds(90));
  EXPECT_EQ(TimeSpan().ToString(), "00:00:00");
  EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
  // Rounds to the nearest millisecond, here zero, as adding to a DateTime does.
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.4), TimeSpan());
  // NaN has no tick value, and 1e20 days do not fit into the tick count. Both must be caught
  // before the conversion to an integer.
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
}

TEST(DateTimeTest, TextForms) {
  const DateTime dt(2021, 3, 5, 14, 7, 9);
  const DateTime utc(2021, 3, 5, 14, 7, 9, 123, DateTimeKind::Utc);
  struct Case {
    DateTime value;
    const char* format;
    const char* expected;
  };
  // A single letter names a standard form, so "d" writes the whole date, while "%d" asks for the
  // day number. An empty format means "G". Lower-case f keeps trailing zeros and upper-case F
  // drops them, and with no fraction left the point goes too, as in "ss.FFF" giving "09". On the
  // 12-hour clock midnight is written as 12. Quotes and backslashes protect letters that would
  // otherwise be read as fields.
  const std::vector<Case> cases = {
      {dt, "", "03/05/2021 14:07:09"},
      {dt, "G", "03/05/2021 14:07:09"},
      {dt, "yyyy-MM-dd HH:mm:ss", "2021-03-05 14:07:09"},
      {utc, "yyyy-MM-ddTHH:mm:ssZ", "2021-03-05T14:07:09Z"},
      {utc, "o", "2021-03-05T14:07:09.1230000Z"},
      {dt, "o", "2021-03-05T14:07:09.0000000"},
      {dt, "s", "2021-03-05T14:07:09"},
      {utc, "u", "2021-03-05 14:07:09Z"},
      {dt, "d", "03/05/2021"},
      {dt, "T", "14:07:09"},
      {dt, "dddd, dd MMMM yyyy", "Friday, 05 March 2021"},
      {dt, "ddd d MMM yy", "Fri 5 Mar 21"},
      {dt, "h:mm tt", "2:07 PM"},
      {DateTime(2021, 3, 5, 0, 5, 0), "hh:mm t", "12:05 A"},
      {utc, "HH:mm:ss.fff", "14:07:09.123"},
      {utc, "ss.FFFFFFF", "09.123"},
      {dt, "ss.FFF", "09"},
      {dt, "M/d/yyyy H:m:s", "3/5/2021 14:7:9"},
      {dt, "'Day' d \\o\\f MMMM", "Day 5 of March"},
      {dt, "%d", "5"},
      {utc, "r", "Fri, 05 Mar 2021 14:07:09 GMT"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
  EXPECT_EQ(dt.ToString(), "03/05/2021 14:07:09");
  // Three kinds of bad format: an unknown single letter, a quote left open, and eight fraction
  // digits where a tick allows only seven.
  EXPECT_THROW(dt.ToString("Q"), FormatError);
  EXPECT_THROW(dt.ToString("yyyy 'open"), FormatError);
  EXPECT_THROW(dt.ToString("ss.ffffffff"), FormatError);
}

TEST(DateTimeTest, ParseAcceptsTheWrittenForms) {
  const int64_t base = DateTime(2021, 3, 5, 14, 7, 9).Ticks();
  struct Case {
    const char* text;
    int64_t ticks;
    DateTimeKind kind;
  };
  // Fraction digits count as ticks from the left: ".1234567" adds 1234567 and ".5" adds 5000000.
  // Slash dates are month first and may have one-digit fields. An hour without AM or PM is on the
  // 24-hour clock, so 2:07:09 lies 12 hours before the base. Missing seconds count as zero, which
  // takes off the base's 9. Only a trailing Z makes the result Utc.
  const std::vector<Case> cases = {
      {"2021-03-05 14:07:09", base, DateTimeKind::Unspecified},
      {"2021-03-05T14:07:09", base, DateTimeKind::Unspecified},
      {"2021-03-05T14:07:09Z", base, DateTimeKind::Utc},
      {"2021-03-05 14:07:09Z", base, DateTimeKind::Utc},
      {"2021-03-05T14:07:09.1234567Z", base + 1234567, DateTimeKind::Utc},
      {"2021-03-05T14:07:09.5", base + 5000000, DateTimeKind::Unspecified},
      {"03/05/2021 14:07:09", base, DateTimeKind::Unspecified},
      {"3/5/2021 14:07:09", base, DateTimeKind::Unspecified},
      {"3/5/2021 2:07:09", base - 12 * kHour, DateTimeKind::Unspecified},
      {"2021-03-05 14:07", base - 9 * TimeSpan::TicksPerSecond, DateTimeKind::Unspecified},
      {"2021-03-05", DateTime(2021, 3, 5).Ticks(), DateTimeKind::Unspecified},
      {"03/05/2021", DateTime(2021, 3, 5).Ticks(), DateTimeKind::Unspecified},
  };
  for (const auto& c : cases) {
    const auto parsed = DateTime::Parse(c.text);
    // An ASSERT, because the lines below dereference the result.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
    EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
  }
}

TEST(DateTimeTest, ParseRefusesAnythingElse) {
  // Near misses of the accepted forms. The dashed form needs two digits in each field, also for
  // the hour, unlike the slash form. Nothing may stand before or after the text, not even a space.
  // An offset needs hours and minutes, a time needs at least minutes, and "13/05/2021" fails
  // because the month comes first.
  for (const char* text : {
           "", "abc", "2021-3-5", "2021-02-30", "2021-13-01", "2021-03-05 24:00:00", "2021-03-05 14:07:60",
           "2021-03-05T14:07:09.12345678Z", " 2021-03-05", "2021-03-05 ", "2021-03-05X", "03/05/21",
           "2021-03-05T14:07:09+2", "2021-03-05T14:07:09+02", "13/05/2021", "2021/03/05", "2021-03-05T",
           "2021-03-05 14", "2021-03-05 14:07:09 Z", "0000-01-01", "03-05-2021", "2021-03-05 9:07:09",
       }) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

TEST(DateTimeTest, RoundTripFormKeepsTicksAndKind) {
  // The first value is .123 seconds plus 4567 ticks, so all seven fraction digits are in use. The
  // second and third are the first and last tick there are. No value is Local here, as its offset
  // depends on the installed clock; the fixture's conversion test covers that.
  const std::vector<DateTime> values = {
      DateTime(2021, 3, 5, 14, 7, 9, 123, DateTimeKind::Utc).AddTicks(4567),
      DateTime(1, 1, 1, DateTimeKind::Utc),
      DateTime(DateTime::MaxTicks, DateTimeKind::Utc),
      DateTime(2024, 2, 29, 23, 59, 59),
      DateTime::FromUnixMilliseconds(1700000000123),
  };
  for (const DateTime& v : values) {
    // Both formats write seven fraction digits and the zone mark, which is what it takes to bring
    // back ticks and Kind.
    for (const char* format : {"o", "yyyy-MM-dd HH:mm:ss.fffffffK"}) {
      const auto back = DateTime::Parse(v.ToString(format));
      ASSERT_TRUE(back.has_value()) << v.ToString(format);
      EXPECT_EQ(back->Ticks(), v.Ticks()) << v.ToString(format);
      EXPECT_EQ(back->Kind(), v.Kind()) << v.ToString(format);
    }
    const auto sortable = DateTime::Parse(v.ToString("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(sortable.has_value());
    // Without a fraction in the text, the value read back is cut down to its whole second.
    EXPECT_EQ(sortable->Ticks(), v.Ticks() - v.Ticks() % TimeSpan::TicksPerSecond);
    const auto invariant = DateTime::Parse(v.ToString());
    ASSERT_TRUE(invariant.has_value());
    // The default text form stops at seconds as well, so it loses the same part.
    EXPECT_EQ(*invariant, *sortable);
  }
}

TEST(DateTimeTest, ParseExactFollowsThePattern) {
  EXPECT_EQ(DateTime::ParseExact("05.03.2021", "dd.MM.yyyy"), DateTime(2021, 3, 5));
  // PM adds 12 hours, giving 14:07. For 12 AM on the next line the 12 counts as 0.
  EXPECT_EQ(DateTime::ParseExact("2:07 PM", "h:mm tt")->TimeOfDay(), TimeSpan(14, 7, 0));
  EXPECT_EQ(DateTime::ParseExact("12:07 AM", "h:mm tt")->TimeOfDay(), TimeSpan(0, 7, 0));
  EXPECT_EQ(DateTime::ParseExact("2021-03-05T14:07:09Z", "yyyy-MM-dd'T'HH:mm:ssK")->Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::ParseExact("2021-03-05T14:07:09.1230000Z", "o")->Millisecond(), 123);
  // Separators in the pattern must match the text, and on the next line "dd" refuses a one-digit
  // day.
  EXPECT_EQ(DateTime::ParseExact("05.03.2021", "dd/MM/yyyy"), std::nullopt);
  EXPECT_EQ(DateTime::ParseExact("5.3.2021", "dd.MM.yyyy"), std::nullopt);
  EXPECT_EQ(DateTime::ParseExact("05.03.2021x", "dd.MM.yyyy"), std::nullopt);
  // The field "h" is on the 12-hour clock, so 13 is refused even with PM.
  EXPECT_EQ(DateTime::ParseExact("13:07 PM", "h:mm tt"), std::nullopt);
  // A bad pattern gives no value here, while ToString throws FormatError for the same one.
  EXPECT_EQ(DateTime::ParseExact("x", "Q"), std::nullopt);
}

TEST_F(DateTimeClockTest, NowComesFromTheInstalledClock) {
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2021, 3, 5, 12, 0, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), DateTime(2021, 3, 5, 14, 0, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  // Today is midnight of the local date, not of the UTC date.
  EXPECT_EQ(DateTime::Today(), DateTime(2021, 3, 5));
  // Eleven hours on, it is 23:00 UTC on the 5th but 01:00 local time on the 6th. Today moves to
  // the next day while UtcNow stays on the old one.
  clock_->AdvanceTicks(11 * kHour);
  EXPECT_EQ(DateTime::Today(), DateTime(2021, 3, 6));
  EXPECT_EQ(DateTime::UtcNow().ToString("o"), "2021-03-05T23:00:00.0000000Z");
}

TEST_F(DateTimeClockTest, LocalAndUniversalConversions) {
  const DateTime utc(2021, 3, 5, 12, 0, 0, DateTimeKind::Utc);
  const DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local, DateTime(2021, 3, 5, 14, 0, 0));
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // There and back through the clock's offset must give the starting ticks, with the Kind changing
  // on each step.
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  // An unspecified reading counts as local going to UTC, and as UTC going to local.
  EXPECT_EQ(DateTime(2021, 3, 5, 14, 0, 0).ToUniversalTime(), utc);
  EXPECT_EQ(DateTime(2021, 3, 5, 12, 0, 0).ToLocalTime(), local);
  // A Local value writes its offset where a Utc value writes Z.
  EXPECT_EQ(local.ToString("o"), "2021-03-05T14:00:00.0000000+02:00");
  EXPECT_EQ(local.ToUniversalTime().ToString("u"), "2021-03-05 12:00:00Z");
  EXPECT_EQ(local.ToString("zzz"), "+02:00");
  // An offset in the text is turned into this device's local time.
  const auto parsed = DateTime::Parse("2021-03-05T09:30:00-01:00");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
  // 09:30 at one hour behind UTC is 10:30 UTC, and two hours more give 12:30 on the fixture's
  // clock.
  EXPECT_EQ(*parsed, DateTime(2021, 3, 5, 12, 30, 0));
  const auto roundTrip = DateTime::Parse(local.ToString("o"));
  ASSERT_TRUE(roundTrip.has_value());
  EXPECT_EQ(*roundTrip, local);
  EXPECT_EQ(roundTrip->Kind(), DateTimeKind::Local);
}

TEST(SystemWallClockTest, ReadsTheSystemTimeAndZone) {
  const SystemWallClock clock;
  // Takes off the ticks before 1970 and divides down to seconds, to match what std::time counts.
  const int64_t now = (clock.UtcNowTicks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
  // The two clocks are read one after the other, so a few seconds of difference are allowed.
  EXPECT_LE(std::llabs(now - static_cast<int64_t>(std::time(nullptr))), 5);

  // POSIX zone strings need no zone database; "XYZ-3" is three hours east.
  const char* old = std::getenv("TZ");
  // Copied before the first setenv, which may make the pointer from getenv invalid. After that,
  // old is used only to tell whether TZ was set at all.
  const std::string saved = old ? old : "";
  setenv("TZ", "XYZ-3", 1);
  // Makes the C library read TZ again. Changing the variable alone need not reach the local time
  // functions.
  tzset();
  const int64_t east = clock.LocalOffsetTicks(DateTime(2021, 3, 5).Ticks());
  setenv("TZ", "XYZ+5", 1);
  tzset();
  const int64_t west = clock.LocalOffsetTicks(DateTime(2021, 3, 5).Ticks());
  // An unset TZ is not the same as an empty one, so a variable that was not there is removed
  // again.
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  // Brings the C library back to the restored zone for the tests that follow in this process.
  tzset();
  EXPECT_EQ(east, 3 * kHour);
  // POSIX zone strings count hours west as positive, so "XYZ+5" is five hours behind UTC and the
  // offset is negative.
  EXPECT_EQ(west, -5 * kHour);
}

}  // namespace
}  // namespace Engine
