/*
 * Converts between a count of ticks since 0001-01-01, calendar fields and text. SplitDate and
 * DateToTicks are the two directions of the calendar arithmetic that the accessors, constructors,
 * writer and reader rest on. FormatCustom writes by a pattern and PatternReader reads by one, both
 * taking it as runs of a repeated letter; Parse drives the same reader by hand, without a pattern.
 * The one shared state is the clock behind a mutex, which gives the current time and the local
 * offset. Constructors throw on values out of range, while parsing answers bad text with nullopt.
 */
#include "engine/text/DateTime.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <stdexcept>

#include "engine/text/FormatError.h"

namespace Engine {
namespace {

// Entry m is the number of days before month m + 1, and the last entry is the length of the year.
// The difference of two neighbours is therefore a month's length: 59 - 31 = 28 for February.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// clock is never null: it starts as the system clock, and SetClock puts a new system clock in
// place of a null one.
struct ClockSlot {
  std::mutex mutex;
  std::shared_ptr<const IWallClock> clock = std::make_shared<SystemWallClock>();
};

ClockSlot& Slot() {
  static ClockSlot slot;
  return slot;
}

void CheckTicks(int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("date-time outside 0001-01-01 .. 9999-12-31");
}

struct DateParts {
  int year, month, day, dayOfYear;
};

// Peels off whole cycles from the largest down: 400 years are 146097 days, a century 36524, four
// years 1461 and a common year 365. What is left in n is the day within the year, counted from 0.
DateParts SplitDate(int64_t ticks) {
  int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
  const int y400 = n / 146097;
  n -= y400 * 146097;
  int y100 = n / 36524;
  // The last century of a cycle is a day longer than 36524, so the cycle's last day would give a
  // fifth century. For 0400-12-31 n is 146096, the quotient is 4 and is held at 3; the same
  // happens to y1 below, and the date comes out as day 366 of year 400.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  const int y4 = n / 1461;
  n -= y4 * 1461;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  DateParts p{};
  p.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  p.dayOfYear = n + 1;
  // The fourth year of a group is a leap year, except in a century's last group (y4 is 24), where
  // only the fourth century of the cycle has one: year 400 but not year 100.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  // No month is longer than 32 days, so this first guess is never too late and the loop only moves
  // it forward. Day 59 of a common year starts at month 2, moves to 3 and gives March 1.
  int m = (n >> 5) + 1;
  while (n >= days[m]) m++;
  p.month = m;
  p.day = n - days[m - 1] + 1;
  return p;
}

std::optional<int64_t> DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1]) return std::nullopt;
  const int64_t y = year - 1;
  // Days of the full years before this one, with their leap days, and then the days within the
  // year. For 1970-01-01, y is 1969 and the sum is 718685 + 492 - 19 + 4 = 719162.
  const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * TimeSpan::TicksPerDay;
}

std::optional<int64_t> TimeToTicks(int hour, int minute, int second, int millisecond = 0) {
  // Hour 24 and second 60 are refused, so a time stays within its day and the sum with a date
  // cannot spill over.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return std::nullopt;
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         millisecond * TimeSpan::TicksPerMillisecond;
}

int64_t Compose(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const auto date = DateToTicks(year, month, day);
  const auto time = TimeToTicks(hour, minute, second, millisecond);
  // The constructors take their ticks from here, so impossible fields such as February 30 throw
  // before an object exists.
  if (!date || !time) throw std::out_of_range("date-time fields out of range");
  return *date + *time;
}

// The argument must be a UTC instant, not a local reading. The returned pointer keeps the clock
// alive during the call, even if SetClock replaces it meanwhile.
int64_t LocalOffset(int64_t utcTicks) { return DateTime::Clock()->LocalOffsetTicks(utcTicks); }

void AppendNumber(std::string& out, int64_t value, int minDigits) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*lld", minDigits, static_cast<long long>(value));
  out += buffer;
}

// Style 1 writes "+h", 2 writes "+hh" and 3 writes "+hh:mm". The sign goes first and the split
// works on the magnitude, so minus five and a half hours is 330 minutes and becomes "-05:30" in
// style 3.
void AppendOffset(std::string& out, int64_t offsetTicks, int style) {
  out += offsetTicks < 0 ? '-' : '+';
  const int64_t minutesTotal = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
  const int64_t hours = minutesTotal / 60;
  const int64_t minutes = minutesTotal % 60;
  if (style == 1) {
    AppendNumber(out, hours, 1);
  } else {
    AppendNumber(out, hours, 2);
    if (style == 3) {
      out += ':';
      AppendNumber(out, minutes, 2);
    }
  }
}

// pos must lie inside the format. The result is at least 1, so callers that advance by it always
// move on.
size_t RepeatCount(std::string_view format, size_t pos) {
  size_t n = 1;
  while (pos + n < format.size() && format[pos + n] == format[pos]) n++;
  return n;
}

// A standard one-letter format as its pattern; empty when the letter is not
// one of them. "r" and "u" write the clock reading as it is, without turning
// it into UTC, as the original runtime does.
std::string_view ExpandStandard(char letter) {
  // The patterns are string literals, so the returned view stays valid for as long as a caller
  // needs it.
  switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm': case 'M': return "MMMM dd";
    case 'o': case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r': case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y': case 'Y': return "yyyy MMMM";
    default: return {};
  }
}

std::string FormatCustom(const DateTime& dt, std::string_view format) {
  std::string out;
  const DateParts date = SplitDate(dt.Ticks());
  size_t i = 0;
  while (i < format.size()) {
    const char ch = format[i];
    const size_t n = RepeatCount(format, i);
    switch (ch) {
      case 'y':
        // One or two letters give the year within its century: 2005 is "5" with "y" and "05" with
        // "yy".
        if (n <= 2) AppendNumber(out, date.year % 100, static_cast<int>(n));
        else AppendNumber(out, date.year, static_cast<int>(n));
        i += n;
        break;
      case 'M':
        if (n <= 2) AppendNumber(out, date.month, static_cast<int>(n));
        else if (n == 3) out += std::string_view(kMonthNames[date.month - 1]).substr(0, 3);
        else out += kMonthNames[date.month - 1];
        i += n;
        break;
      case 'd':
        if (n <= 2) AppendNumber(out, date.day, static_cast<int>(n));
        else if (n == 3) out += std::string_view(kDayNames[static_cast<int>(dt.DayOfWeek())]).substr(0, 3);
        else out += kDayNames[static_cast<int>(dt.DayOfWeek())];
        i += n;
        break;
      case 'H':
        AppendNumber(out, dt.Hour(), n >= 2 ? 2 : 1);
        i += n;
        break;
      case 'h': {
        // Midnight and noon both read 12 on this clock, and 13 reads 1.
        const int h = dt.Hour() % 12;
        AppendNumber(out, h == 0 ? 12 : h, n >= 2 ? 2 : 1);
        i += n;
        break;
      }
      case 'm':
        AppendNumber(out, dt.Minute(), n >= 2 ? 2 : 1);
        i += n;
        break;
      case 's':
        AppendNumber(out, dt.Second(), n >= 2 ? 2 : 1);
        i += n;
        break;
      case 'f':
      case 'F': {
        if (n > 7) throw FormatError("date-time format \"" + std::string(format) + "\" has more than 7 fraction digits");
        int64_t fraction = dt.Ticks() % TimeSpan::TicksPerSecond;
        // Digits beyond the n asked for are cut off, not rounded: 1230000 ticks with "ff" lose
        // five digits and leave 12. The padding that follows keeps leading zeros, so 500000 ticks
        // give "05".
        for (size_t k = n; k < 7; ++k) fraction /= 10;
        std::string digits;
        AppendNumber(digits, fraction, static_cast<int>(n));
        if (ch == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // With no fraction left, the point written just before it goes too: "ss.FFF" gives "05",
          // not "05.".
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        i += n;
        break;
      }
      case 't':
        out += dt.Hour() < 12 ? (n >= 2 ? "AM" : "A") : (n >= 2 ? "PM" : "P");
        i += n;
        break;
      case 'K':
        // An Unspecified value writes nothing here. A Local one is turned into UTC first, because
        // LocalOffset is asked by instant.
        if (dt.Kind() == DateTimeKind::Utc) out += 'Z';
        else if (dt.Kind() == DateTimeKind::Local) AppendOffset(out, LocalOffset(dt.ToUniversalTime().Ticks()), 3);
        i += 1;
        break;
      case 'z': {
        const int64_t utc = dt.Kind() == DateTimeKind::Utc ? dt.Ticks() : dt.ToUniversalTime().Ticks();
        AppendOffset(out, LocalOffset(utc), n >= 3 ? 3 : static_cast<int>(n));
        i += n;
        break;
      }
      case '\'':
      case '"': {
        const size_t close = format.find(ch, i + 1);
        if (close == std::string_view::npos)
          throw FormatError("date-time format \"" + std::string(format) + "\" has an unclosed quote");
        out += format.substr(i + 1, close - i - 1);
        i = close + 1;
        break;
      }
      case '\\':
        if (i + 1 >= format.size())
          throw FormatError("date-time format \"" + std::string(format) + "\" ends with a backslash");
        out += format[i + 1];
        i += 2;
        break;
      case '%':
        // "%d" is the custom "d", not the standard one.
        i += 1;
        break;
      default:
        out += ch;
        i += 1;
        break;
    }
  }
  return out;
}

// Strict reading of a text against a pattern. Fields are taken exactly as
// wide as the pattern says, except the one-letter forms (1 or 2 digits) and
// "F" fractions (up to n digits).
class PatternReader {
 public:
  // Only a view is kept, so the text must outlive the reader. The position and the fields are not
  // reset, so one reader serves one reading.
  PatternReader(std::string_view text) : text_(text) {}

  // "M" reads one or two digits, "MM" exactly two; longer runs are refused.
  bool ShortField(size_t n, int& target) { return n <= 2 && Digits(n == 1 ? 1 : 2, 2, target); }

  // Read passes only "M", "d", "H", "m" and "s" here, so the default case stands for seconds.
  int& TwoDigitField(char letter) {
    switch (letter) {
      case 'M': return month_;
      case 'd': return day_;
      case 'H': return hour_;
      case 'm': return minute_;
      default: return second_;
    }
  }

  std::optional<DateTime> Read(std::string_view format) {
    size_t i = 0;
    while (i < format.size()) {
      const char ch = format[i];
      const size_t n = RepeatCount(format, i);
      switch (ch) {
        case 'y':
          if (n != 4 || !Digits(4, 4, year_)) return std::nullopt;
          i += n;
          break;
        case 'M':
        case 'd':
        case 'H':
        case 'm':
        case 's':
          if (!ShortField(n, TwoDigitField(ch))) return std::nullopt;
          i += n;
          break;
        case 'h':
          if (!ShortField(n, hour_) || hour_ < 1 || hour_ > 12) return std::nullopt;
          twelveHour_ = true;
          i += n;
          break;
        case 'f':
        case 'F': {
          if (n > 7) return std::nullopt;
          const size_t start = pos_;
          int value = 0;
          // "f" wants exactly n digits, while "F" takes from none up to n.
          if (!Digits(ch == 'f' ? static_cast<int>(n) : 0, static_cast<int>(n), value)) return std::nullopt;
          int64_t fraction = value;
          // Scales by the digits actually read, not by n: "25" is multiplied by ten five times and
          // gives 2500000 ticks, a quarter of a second.
          for (size_t k = pos_ - start; k < 7; ++k) fraction *= 10;
          fraction_ = fraction;
          i += n;
          break;
        }
        case 't':
          if (n >= 2) {
            if (Take("AM")) pm_ = false;
            else if (Take("PM")) pm_ = true;
            else return std::nullopt;
          } else {
            if (Take("A")) pm_ = false;
            else if (Take("P")) pm_ = true;
            else return std::nullopt;
          }
          i += n;
          break;
        case 'K':
          // Takes "Z", an offset or nothing at all; with nothing the zone stays None and the
          // result is Unspecified.
          if (Take("Z")) zone_ = Zone::Utc;
          else if (!Offset(false)) return std::nullopt;
          i += 1;
          break;
        case 'z':
          if (n != 3 || !Offset(true)) return std::nullopt;
          i += n;
          break;
        case '\'':
        case '"': {
          const size_t close = format.find(ch, i + 1);
          if (close == std::string_view::npos || !Take(format.substr(i + 1, close - i - 1))) return std::nullopt;
          i = close + 1;
          break;
        }
        case '\\':
          if (i + 1 >= format.size() || !Take(format.substr(i + 1, 1))) return std::nullopt;
          i += 2;
          break;
        case '%':
          i += 1;
          break;
        default:
          if (!Take(format.substr(i, 1))) return std::nullopt;
          i += 1;
          break;
      }
    }
    // Text left over after the pattern is a mismatch.
    if (pos_ != text_.size()) return std::nullopt;
    return Build();
  }

  // The parts read so far, for the free-form reader.
  enum class Zone { None, Utc, Offset };
  // Fields the pattern does not mention keep these values, so a pattern with only a time gives
  // that time on 0001-01-01.
  int year_ = 1, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
  int64_t fraction_ = 0;
  bool twelveHour_ = false;
  // Empty means that no AM or PM was read, which Build treats differently from AM.
  std::optional<bool> pm_;
  Zone zone_ = Zone::None;
  int64_t offsetTicks_ = 0;
  std::string_view text_;
  size_t pos_ = 0;

  // Reads as many digits as it can, up to maxCount. On failure pos_ has already moved and value is
  // overwritten, so callers give up instead of trying another form. The callers ask for at most
  // seven digits, which fit an int.
  bool Digits(int minCount, int maxCount, int& value) {
    int count = 0;
    value = 0;
    while (count < maxCount && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      value = value * 10 + (text_[pos_++] - '0');
      count++;
    }
    return count >= minCount && (count > 0 || minCount == 0);
  }

  // Moves only on a full match, so alternatives can be tried one after another, as "AM" and then
  // "PM" are.
  bool Take(std::string_view literal) {
    if (text_.substr(pos_, literal.size()) != literal) return false;
    pos_ += literal.size();
    return true;
  }

  // "+hh:mm" or "-hh:mm" (the form the writer gives), or nothing when not
  // required.
  bool Offset(bool required) {
    if (pos_ >= text_.size() || (text_[pos_] != '+' && text_[pos_] != '-')) return !required;
    const bool negative = text_[pos_++] == '-';
    int hours = 0, minutes = 0;
    if (!Digits(2, 2, hours) || !Take(":") || !Digits(2, 2, minutes) || hours > 14 || minutes > 59) return false;
    offsetTicks_ = (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute) * (negative ? -1 : 1);
    zone_ = Zone::Offset;
    return true;
  }

  std::optional<DateTime> Build() const {
    int hour = hour_;
    if (twelveHour_ || pm_.has_value()) {
      if (hour > 12) return std::nullopt;
      // The remainder turns 12 into 0 before the half-day is added: 12 PM stays 12, 1 PM becomes
      // 13 and 12 AM becomes 0. An hour read with "H" next to AM is left as it is.
      if (pm_.value_or(false)) hour = hour % 12 + 12;
      else if (twelveHour_) hour = hour % 12;
    }
    const auto date = DateToTicks(year_, month_, day_);
    const auto time = TimeToTicks(hour, minute_, second_);
    if (!date || !time) return std::nullopt;
    const int64_t ticks = *date + *time + fraction_;
    switch (zone_) {
      case Zone::None:
        return DateTime(ticks, DateTimeKind::Unspecified);
      case Zone::Utc:
        return DateTime(ticks, DateTimeKind::Utc);
      case Zone::Offset: {
        // The reading minus its offset is the UTC instant, which is then expressed in the clock's
        // own local time: 12:00 at +02:00 is 10:00 UTC, whatever the local zone. The offset from
        // the text is not kept. Both steps are checked because either can leave the range.
        const int64_t utc = ticks - offsetTicks_;
        if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
        const int64_t local = utc + LocalOffset(utc);
        if (local < 0 || local > DateTime::MaxTicks) return std::nullopt;
        return DateTime(local, DateTimeKind::Local);
      }
    }
    return std::nullopt;
  }
};

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) { CheckTicks(ticks); }

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(Compose(year, month, day, 0, 0, 0, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(Compose(year, month, day, hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(Compose(year, month, day, hour, minute, second, millisecond)), kind_(kind) {}

void DateTime::SetClock(std::shared_ptr<const IWallClock> clock) {
  ClockSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  // A null clock brings back the system clock.
  slot.clock = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

std::shared_ptr<const IWallClock> DateTime::Clock() {
  ClockSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  return slot.clock;
}

DateTime DateTime::UtcNow() { return DateTime(Clock()->UtcNowTicks(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // The limits are worked out by division first, so the multiplication below cannot overflow.
  constexpr int64_t limit = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  constexpr int64_t lowest = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  if (seconds > limit || seconds < lowest) throw std::out_of_range("Unix seconds outside the date-time range");
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  constexpr int64_t limit = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  constexpr int64_t lowest = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
  if (milliseconds > limit || milliseconds < lowest)
    throw std::out_of_range("Unix milliseconds outside the date-time range");
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("month outside 1..12");
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

// Each accessor splits the ticks anew; code that needs several fields does better with one
// SplitDate, as FormatCustom does.
int DateTime::Year() const { return SplitDate(ticks_).year; }
int DateTime::Month() const { return SplitDate(ticks_).month; }
int DateTime::Day() const { return SplitDate(ticks_).day; }
int DateTime::DayOfYear() const { return SplitDate(ticks_).dayOfYear; }

// Adding 1 puts Sunday at 0, the order of kDayNames: day 0 gives 1, Monday, and day 6 gives 7 % 7
// = 0, Sunday.
Engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int64_t DateTime::ToUnixSeconds() const { return (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond; }

int64_t DateTime::ToUnixMilliseconds() const { return (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerMillisecond; }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Compares against the room left on each side, since adding first could overflow. The kind
  // carries over to the result.
  if (ticks > MaxTicks - ticks_ || ticks < -ticks_) throw std::out_of_range("date-time sum outside the range");
  return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
DateTime DateTime::AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
DateTime DateTime::AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
DateTime DateTime::AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
DateTime DateTime::AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset belongs to the UTC instant; refine once for readings near a
  // change of offset.
  int64_t offset = LocalOffset(ticks_);
  // The first offset treats the local reading as if it were UTC; this one is taken at the instant
  // it leads to. Say the offset goes from +1 to +2 hours at 01:00 UTC: a reading of 01:30 first
  // gets +2, which leads to 23:30 the day before, where the offset is +1, and so becomes 00:30
  // UTC.
  offset = LocalOffset(ticks_ - offset);
  int64_t utc = ticks_ - offset;
  // Near either end of the range the result is held at the limit, where the constructor would
  // throw.
  if (utc < 0) utc = 0;
  if (utc > MaxTicks) utc = MaxTicks;
  return DateTime(utc, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  // An Unspecified value is taken as UTC here, whereas ToUniversalTime takes it as local.
  if (kind_ == DateTimeKind::Local) return *this;
  int64_t local = ticks_ + LocalOffset(ticks_);
  if (local < 0) local = 0;
  if (local > MaxTicks) local = MaxTicks;
  return DateTime(local, DateTimeKind::Local);
}

std::string DateTime::ToString() const { return FormatCustom(*this, "MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty()) return ToString();
  // A single character is always a standard format; a lone custom letter needs the "%" form, which
  // is two characters long.
  if (format.size() == 1) {
    const std::string_view pattern = ExpandStandard(format[0]);
    if (pattern.empty()) throw FormatError("unknown date-time format \"" + std::string(format) + "\"");
    return FormatCustom(*this, pattern);
  }
  return FormatCustom(*this, format);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
  if (format.size() == 1) {
    // An unknown letter gives nullopt here, where ToString throws. Patterns with day or month
    // names, such as "D" and "r", expand but are then refused by Read.
    format = ExpandStandard(format[0]);
    if (format.empty()) return std::nullopt;
  }
  return PatternReader(text).Read(format);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  PatternReader r(text);
  // Date: yyyy-MM-dd or M/d/yyyy.
  bool iso = false;
  // A dash at index 4 can only follow a four-digit year, so it picks the year-first form; the
  // other form has its slashes earlier.
  if (text.size() >= 5 && text[4] == '-') {
    if (!r.Digits(4, 4, r.year_) || !r.Take("-") || !r.Digits(2, 2, r.month_) || !r.Take("-") ||
        !r.Digits(2, 2, r.day_))
      return std::nullopt;
    iso = true;
  } else {
    if (!r.Digits(1, 2, r.month_) || !r.Take("/") || !r.Digits(1, 2, r.day_) || !r.Take("/") ||
        !r.Digits(4, 4, r.year_))
      return std::nullopt;
  }
  // A date alone is midnight with kind Unspecified.
  if (r.pos_ == text.size()) return r.Build();
  // Time: HH:mm[:ss[.f..]] after "T" (round-trip forms) or a blank.
  if (!(r.Take(" ") || (iso && r.Take("T")))) return std::nullopt;
  // The year-first form needs two hour digits, while the slash form also takes "9:05".
  if (!r.Digits(iso ? 2 : 1, 2, r.hour_) || !r.Take(":") || !r.Digits(2, 2, r.minute_)) return std::nullopt;
  if (r.Take(":")) {
    if (!r.Digits(2, 2, r.second_)) return std::nullopt;
    if (r.Take(".")) {
      const size_t start = r.pos_;
      int digits = 0;
      if (!r.Digits(1, 7, digits)) return std::nullopt;
      int64_t fraction = digits;
      // Brings the fraction to seven digits: ".5" becomes 5000000 ticks.
      for (size_t k = r.pos_ - start; k < 7; ++k) fraction *= 10;
      r.fraction_ = fraction;
    }
  }
  // "Z" gives a Utc result, an offset a Local one and neither an Unspecified one; a sign followed
  // by a malformed offset fails.
  if (r.Take("Z")) r.zone_ = PatternReader::Zone::Utc;
  else if (!r.Offset(false)) return std::nullopt;
  if (r.pos_ != text.size()) return std::nullopt;
  return r.Build();
}

}  // namespace Engine
