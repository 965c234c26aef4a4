/*
 * Writes integers and floating-point numbers as text from a standard specifier such as N2 or a
 * custom pattern such as #,##0.00. ParseStandard picks the path, and the value becomes a
 * NumberBuffer of decimal digits, except that integers under D, X and bare G are written from
 * their magnitude. StandardToString rounds the buffer and hands it to an Append helper;
 * CustomToString scans the pattern, rounds, then walks the pattern again to write. Rounding has to
 * come before the sign, since RoundNumber clears the sign of a value that becomes zero.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <exception>

#include "engine/text/FormatError.h"
#include "engine/text/GeneralFormat.h"

namespace Engine {
namespace {

// A number as decimal digits: value = 0.d1d2d3... * 10^scale. No trailing
// zeros are kept; no digits means zero.
struct NumberBuffer {
  std::string digits;
  // Where the decimal point stands, counted from the front of the digits: 1234.5 is 12345 with
  // scale 4, and 0.05 is 5 with scale -1.
  int scale = 0;
  bool negative = false;
};

// The scale stays as it is because it counts from the front: 1200 becomes 12 with scale 4. A
// buffer left without digits is zero and carries no sign.
void TrimTrailingZeros(NumberBuffer& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) {
    n.scale = 0;
    n.negative = false;
  }
}

NumberBuffer FromInteger(uint64_t magnitude, bool negative) {
  NumberBuffer n;
  if (magnitude == 0) return n;
  n.digits = std::to_string(magnitude);
  n.scale = static_cast<int>(n.digits.size());
  n.negative = negative;
  TrimTrailingZeros(n);
  return n;
}

NumberBuffer FromFloating(double value, int precision) {
  NumberBuffer n;
  // Zero must leave before RoundToSignificant, which needs a finite, non-zero value. Negative zero
  // leaves here too and loses its sign; the callers have already handled NaN and infinity.
  if (value == 0) return n;
  DecimalDigits d = RoundToSignificant(value, precision);
  n.digits = std::move(d.digits);
  n.scale = d.exponent + 1;
  n.negative = value < 0;
  TrimTrailingZeros(n);
  return n;
}

// Keeps the first `pos` digits, rounding half away from zero on the next one.
void RoundNumber(NumberBuffer& n, int pos) {
  std::string& d = n.digits;
  const int size = static_cast<int>(d.size());
  int i = 0;
  if (pos > 0) i = pos < size ? pos : size;
  // A negative pos fails i == pos and ends as zero, so 0.05 without decimals (pos -1) is not
  // rounded up, while 0.5 (pos 0) becomes 1. Nines before the rounding place are cut, not zeroed,
  // as the buffer keeps no trailing zeros.
  if (i == pos && i < size && d[static_cast<size_t>(i)] >= '5') {
    while (i > 0 && d[static_cast<size_t>(i - 1)] == '9') i--;
    if (i > 0) {
      d[static_cast<size_t>(i - 1)]++;
    } else {
      // The carry ran through all the kept digits: 999.5 rounded to three digits becomes a single
      // 1 with scale 4, which is 1000.
      n.scale++;
      d[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && d[static_cast<size_t>(i - 1)] == '0') i--;
  }
  if (i == 0) {
    d.clear();
    n.scale = 0;
    n.negative = false;
    return;
  }
  d.resize(static_cast<size_t>(i));
}

// Reads "L" or "Lnn": a standard format. Returns false for a custom format.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
  precision = -1;
  if (format.empty()) {
    letter = 'G';
    return true;
  }
  const char c = format[0];
  // One letter with up to two digits is standard: N2 gives precision 2, a bare N gives -1. F100 is
  // too long and becomes a custom pattern, whereas an unknown lone letter still counts as standard
  // and makes the caller throw.
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  if (format.size() > 3) return false;
  int p = -1;
  for (size_t i = 1; i < format.size(); ++i) {
    if (format[i] < '0' || format[i] > '9') return false;
    p = (p < 0 ? 0 : p * 10) + (format[i] - '0');
  }
  letter = c;
  precision = p;
  return true;
}

[[noreturn]] void ThrowBadSpecifier(std::string_view format, const char* type) {
  throw FormatError("format specifier \"" + std::string(format) + "\" is not valid for " + type);
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  out += digits;
}

// Reads digits from the left and yields 0 past the end, which restores the zeros a NumberBuffer
// has trimmed. It keeps a reference, so the digits must outlive it and stay unchanged.
class DigitCursor {
 public:
  explicit DigitCursor(const std::string& digits) : digits_(digits) {}
  bool More() const { return index_ < digits_.size(); }
  char Next() { return More() ? digits_[index_++] : '0'; }

 private:
  const std::string& digits_;
  size_t index_ = 0;
};

// Integer part (grouped by threes when asked), then exactly `decimals` digits.
void AppendFixed(std::string& out, const NumberBuffer& n, int decimals, bool grouped, const NumberCulture& c) {
  DigitCursor cur(n.digits);
  if (n.scale > 0) {
    std::string integer;
    for (int k = 0; k < n.scale; ++k) integer += cur.Next();
    if (grouped && !c.group.empty()) {
      const size_t count = integer.size();
      for (size_t k = 0; k < count; ++k) {
        out += integer[k];
        const size_t left = count - k - 1;
        if (left > 0 && left % 3 == 0) out += c.group;
      }
    } else {
      out += integer;
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += c.decimal;
    int remaining = decimals;
    if (n.scale < 0) {
      const int zeros = std::min(-n.scale, remaining);
      out.append(static_cast<size_t>(zeros), '0');
      remaining -= zeros;
    }
    for (; remaining > 0; --remaining) out += cur.Next();
  }
}

// The parameter digits includes the leading one, so 1 leaves out the decimal point. 1234.5 as E2
// arrives as 123 with scale 4 and gives 1.23E+003.
void AppendScientific(std::string& out, const NumberBuffer& n, int digits, char expChar, const NumberCulture& c) {
  DigitCursor cur(n.digits);
  out += cur.Next();
  if (digits != 1) out += c.decimal;
  while (--digits > 0) out += cur.Next();
  const int e = n.digits.empty() ? 0 : n.scale - 1;
  AppendExponent(out, e, expChar, 3, true);
}

void AppendGeneral(std::string& out, const NumberBuffer& n, int maxDigits, char expChar, const NumberCulture& c) {
  int digPos = n.scale;
  bool scientific = false;
  // Notation changes once the scale exceeds the digit count or drops below -3: 0.0001 (scale -3)
  // stays fixed, 0.00001 (scale -4) becomes 1E-05.
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  DigitCursor cur(n.digits);
  if (digPos > 0) {
    do {
      out += cur.Next();
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  if (cur.More() || digPos < 0) {
    out += c.decimal;
    for (; digPos < 0; ++digPos) out += '0';
    while (cur.More()) out += cur.Next();
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// F, N, E, G and P on a number buffer. `generalDigits` is the digit count G
// uses when no precision is given.
std::string StandardToString(NumberBuffer n, char letter, int precision, int generalDigits, const NumberCulture& c) {
  std::string out;
  switch (letter) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      if (precision < 0) precision = 2;
      // Keeps the integer digits plus the wanted decimals: 1234.567 as F2 is cut at 4 + 2 digits
      // and gives 1234.57.
      RoundNumber(n, n.scale + precision);
      if (n.negative) out += '-';
      AppendFixed(out, n, precision, letter == 'N' || letter == 'n', c);
      return out;
    }
    case 'E':
    case 'e': {
      if (precision < 0) precision = 6;
      precision++;
      RoundNumber(n, precision);
      if (n.negative) out += '-';
      AppendScientific(out, n, precision, letter, c);
      return out;
    }
    case 'G':
    case 'g': {
      if (precision < 1) precision = generalDigits;
      RoundNumber(n, precision);
      if (n.negative) out += '-';
      AppendGeneral(out, n, precision, letter == 'G' ? 'E' : 'e', c);
      return out;
    }
    case 'P':
    case 'p': {
      if (precision < 0) precision = 2;
      if (!n.digits.empty()) n.scale += 2;
      RoundNumber(n, n.scale + precision);
      if (n.negative) out += '-';
      AppendFixed(out, n, precision, true, c);
      out += " %";
      return out;
    }
    default:
      return out;
  }
}

// Returns where a section of a pattern split by semicolons starts, or 0, the first section, when
// the wanted one is absent or empty. In 0;;none, section 1 gives 0 and section 2 gives 3. Quoted
// or escaped semicolons do not split.
int FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  size_t src = 0;
  while (true) {
    if (src >= format.size()) return 0;
    const char ch = format[src++];
    switch (ch) {
      case '\'':
      case '"':
        while (src < format.size() && format[src++] != ch) {
        }
        break;
      case '\\':
        if (src < format.size()) src++;
        break;
      case ';':
        if (--section != 0) break;
        if (src < format.size() && format[src] != ';') return static_cast<int>(src);
        return 0;
      default:
        break;
    }
  }
}

std::string CustomToString(NumberBuffer number, std::string_view format, const NumberCulture& c) {
  const int len = static_cast<int>(format.size());
  auto at = [&](int i) -> char { return i >= 0 && i < len ? format[static_cast<size_t>(i)] : '\0'; };

  int section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
  int digitCount = 0, decimalPos = -1, firstDigit = INT_MAX, lastDigit = 0;
  int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
  bool scientific = false, thousandSeps = false;

  // Repeats when rounding turns the number into zero and zero has a section of its own: 0.04 with
  // 0.0;-0.0;none is written as none. The second pass finds an empty buffer, so it cannot restart
  // again.
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = INT_MAX;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandSeps = false;
    scaleAdjust = 0;
    int src = section;
    char ch;
    while (src < len && (ch = at(src++)) != ';') {
      switch (ch) {
        case '#':
          digitCount++;
          break;
        case '0':
          if (firstDigit == INT_MAX) firstDigit = digitCount;
          digitCount++;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // Commas count only after a digit placeholder and before the decimal point. A run at one
          // place may yet prove to be a divisor, so it is counted; a comma at a later place shows
          // that the earlier one meant grouping. Thus #,##0, writes 1234567 as 1,235.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                thousandCount++;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < len && at(src++) != ch) {
          }
          break;
        case '\\':
          if (src < len) src++;
          break;
        case 'E':
        case 'e':
          // An E is an exponent only if a 0 follows it or its sign. Those zeros are skipped so
          // that they do not count as digit placeholders.
          if (at(src) == '0' || ((at(src) == '+' || at(src) == '-') && at(src + 1) == '0')) {
            while (++src < len && at(src) == '0') {
            }
            scientific = true;
          }
          break;
        default:
          break;
      }
    }

    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the decimal point divide by a thousand each.
      if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
      else thousandSeps = true;
    }

    if (!number.digits.empty()) {
      number.scale += scaleAdjust;
      // A scientific pattern keeps one digit per placeholder. Otherwise the integer digits and the
      // decimal placeholders count: 1234.567 in 0.00 gives 4 + 3 - 1 = 6.
      const int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
      RoundNumber(number, pos);
      if (number.digits.empty()) {
        const int zeroSection = FindSection(format, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      number.negative = false;
      number.scale = 0;
    }
    break;
  }

  // Both turn into positions relative to the decimal point, with the units at 1 and the first
  // decimal at 0. For #,##0.00 they become 1 and -2, which forces zeros from the units to the
  // second decimal.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos is the position of the next digit to write, and adjust is the surplus of integer
    // digits over integer placeholders: 1234 in 0.0 gives 3, while 5 in 000 gives -2, two
    // placeholders with no digit.
    digPos = number.scale > decimalPos ? number.scale : decimalPos;
    adjust = number.scale - decimalPos;
  }

  // A group mark follows the digit positions (counted from the decimal
  // point) 3, 6, 9 and so on below the number's digit count; `separatorIndex`
  // counts down through them, the next one being 3 * (separatorIndex + 1).
  int separatorIndex = -1;
  if (thousandSeps && !c.group.empty()) {
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    // Seven digits give index 1, so marks follow the digits at positions 7 and 4, as in 1,234,567.
    // Forced zeros count as digits, which is why 12 in 0,000 reads 0,012.
    separatorIndex = numDigits > 3 ? (numDigits - 1) / 3 - 1 : -1;
  }
  auto maybeSeparator = [&](std::string& out) {
    if (thousandSeps && digPos > 1 && separatorIndex >= 0 && digPos == 3 * (separatorIndex + 1) + 1) {
      out += c.group;
      separatorIndex--;
    }
  };

  std::string out;
  // A negative section of the pattern supplies its own sign, such as parentheses, so the minus is
  // added only when the first section is used.
  if (number.negative && section == 0) out += '-';
  bool decimalWritten = false;
  DigitCursor cur(number.digits);
  int src = section;
  char ch;
  while (src < len && (ch = at(src++)) != ';') {
    // 12345 in 00-00 has one surplus digit and reads 123-45. The point is tested as well for
    // patterns without integer placeholders: 12 in .00 reads 12.00.
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // Integer digits beyond the placeholders all go before the first one.
      while (adjust > 0) {
        out += cur.Next();
        maybeSeparator(out);
        digPos--;
        adjust--;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char o;
        // This placeholder stands before the number's first digit, so it writes 0 if forced and
        // nothing otherwise: 5 in 000 gives 005, and zero in # gives an empty text.
        if (adjust < 0) {
          adjust++;
          o = digPos <= firstDigit ? '0' : '\0';
        } else {
          o = cur.More() ? cur.Next() : digPos > lastDigit ? '0' : '\0';
        }
        if (o != '\0') {
          out += o;
          maybeSeparator(out);
        }
        digPos--;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point is left out when no decimal will follow it: 0.## writes 3 as 3 and 3.5 as 3.5.
        if (lastDigit < 0 || (decimalPos < digitCount && cur.More())) {
          out += c.decimal;
          decimalWritten = true;
        }
        break;
      case '%':
        out += '%';
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < len && at(src) != ch) out += at(src++);
        if (src < len) src++;
        break;
      case '\\':
        if (src < len) out += at(src++);
        break;
      case 'E':
      case 'e': {
        if (!scientific) {
          out += ch;
          if (src < len) {
            if (at(src) == '+' || at(src) == '-') out += at(src++);
            while (src < len && at(src) == '0') out += at(src++);
          }
          break;
        }
        bool positiveSign = false;
        int minDigits = 0;
        if (at(src) == '0') {
          minDigits++;
        } else if (at(src) == '+' && at(src + 1) == '0') {
          positiveSign = true;
        } else if (at(src) == '-' && at(src + 1) == '0') {
        } else {
          out += ch;
          break;
        }
        while (++src < len && at(src) == '0') minDigits++;
        if (minDigits > 10) minDigits = 10;
        // Placeholders before the point lower the exponent: 1234 in 00.0E+0 keeps 123, and 4 - 2
        // gives 12.3E+2.
        const int exp = number.digits.empty() ? 0 : number.scale - decimalPos;
        AppendExponent(out, exp, ch, minDigits, positiveSign);
        scientific = false;
        break;
      }
      default:
        out += ch;
        break;
    }
  }
  return out;
}

std::string FormatInteger(uint64_t magnitude, bool negative, int bits, std::string_view format,
                          const NumberCulture& c) {
  char letter;
  int precision;
  if (!ParseStandard(format, letter, precision)) return CustomToString(FromInteger(magnitude, negative), format, c);
  switch (letter) {
    case 'G':
    case 'g':
      // With a precision, G rounds to that many digits and may turn scientific: 1234567 as G3 is
      // 1.23E+06. Without one it shares the D path and keeps all digits.
      if (precision >= 1) return StandardToString(FromInteger(magnitude, negative), letter, precision, precision, c);
      [[fallthrough]];
    case 'D':
    case 'd': {
      std::string digits = std::to_string(magnitude);
      if (precision > static_cast<int>(digits.size()))
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      return (negative && magnitude != 0 ? "-" : "") + digits;
    }
    case 'X':
    case 'x': {
      // Rebuilds the two's complement bits and cuts them to the type's width, so a 32-bit -1 gives
      // FFFFFFFF. At 64 bits the mask is skipped, as that shift would be undefined.
      uint64_t raw = negative ? ~magnitude + 1 : magnitude;
      if (bits < 64) raw &= (uint64_t{1} << bits) - 1;
      const char* hex = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
      std::string digits;
      do {
        digits.insert(digits.begin(), hex[raw & 15]);
        raw >>= 4;
      } while (raw != 0);
      if (precision > static_cast<int>(digits.size()))
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      return digits;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case 'E':
    case 'e':
    case 'P':
    case 'p':
      return StandardToString(FromInteger(magnitude, negative), letter, precision, 0, c);
    default:
      ThrowBadSpecifier(format, "an integer");
  }
}

// The shortest of the two usual digit counts that reads back as the same value.
template <typename T>
std::string RoundTrip(T value, int shortDigits, int longDigits, const NumberCulture& c) {
  // The trial text is invariant because from_chars reads only a point as the decimal mark. The
  // float 0.1 survives 7 digits and stays 0.1; the longer count is accepted without the
  // comparison, so the loop always returns.
  for (int digits : {shortDigits, longDigits}) {
    NumberBuffer n = FromFloating(static_cast<double>(value), digits);
    std::string invariant = StandardToString(n, 'G', digits, digits, NumberCulture::Invariant());
    T back{};
    auto result = std::from_chars(invariant.data(), invariant.data() + invariant.size(), back);
    if ((result.ec == std::errc() && back == value) || digits == longDigits)
      return StandardToString(n, 'G', digits, digits, c);
  }
  return {};
}

std::string FormatFloating(double value, bool single, std::string_view format, const NumberCulture& c) {
  char letter;
  int precision;
  const bool standard = ParseStandard(format, letter, precision);
  if (standard) {
    switch (letter) {
      case 'F': case 'f': case 'N': case 'n': case 'E': case 'e':
      case 'G': case 'g': case 'P': case 'p': case 'R': case 'r':
        break;
      default:
        ThrowBadSpecifier(format, single ? "a float" : "a double");
    }
  }
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

  const int defaultDigits = single ? 7 : 15;
  if (!standard) return CustomToString(FromFloating(value, defaultDigits), format, c);
  if (letter == 'R' || letter == 'r') {
    if (single) return RoundTrip(static_cast<float>(value), 7, 9, c);
    return RoundTrip(value, 15, 17, c);
  }
  // The type, not the number of decimals asked for, sets how many digits are real: the float
  // 123456789 as F0 reads 123456800. Only G and E can raise the count, and E does so one earlier
  // because its precision leaves out the leading digit.
  int digits = defaultDigits;
  if ((letter == 'G' || letter == 'g') && precision > defaultDigits) digits = single ? 9 : 17;
  if ((letter == 'E' || letter == 'e') && precision > defaultDigits - 1) digits = single ? 9 : 17;
  return StandardToString(FromFloating(value, digits), letter, precision, defaultDigits, c);
}

}  // namespace

std::string FormatInt32(int32_t value, std::string_view format, const NumberCulture& culture) {
  const bool negative = value < 0;
  // Negating in unsigned 64-bit arithmetic keeps the lowest value right: -2147483648 gives
  // 2147483648, which an int32_t cannot hold.
  const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(value))
                                      : static_cast<uint64_t>(value);
  return FormatInteger(magnitude, negative, 32, format, culture);
}

std::string FormatInt64(int64_t value, std::string_view format, const NumberCulture& culture) {
  const bool negative = value < 0;
  const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FormatInteger(magnitude, negative, 64, format, culture);
}

std::string FormatUInt32(uint32_t value, std::string_view format, const NumberCulture& culture) {
  return FormatInteger(value, false, 32, format, culture);
}

std::string FormatUInt64(uint64_t value, std::string_view format, const NumberCulture& culture) {
  return FormatInteger(value, false, 64, format, culture);
}

std::string FormatSingle(float value, std::string_view format, const NumberCulture& culture) {
  return FormatFloating(static_cast<double>(value), true, format, culture);
}

std::string FormatDouble(double value, std::string_view format, const NumberCulture& culture) {
  return FormatFloating(value, false, format, culture);
}

std::string FormatWholeNumberLenient(uint64_t magnitude, bool negative, int bits, std::string_view format,
                                     const NumberCulture& culture) {
  try {
    return FormatInteger(magnitude, negative, bits, format, culture);
  } catch (const std::exception&) {
    // An empty format is read as G, which is valid for integers, so the retry raises no
    // FormatError.
    return FormatInteger(magnitude, negative, bits, {}, culture);
  }
}

// D and X are refused for floating-point values, so 2.5 with D3 throws inside and comes out as the
// plain 2.5.
std::string FormatFloatingLenient(double value, bool single, std::string_view format,
                                  const NumberCulture& culture) {
  try {
    return FormatFloating(value, single, format, culture);
  } catch (const std::exception&) {
    return FormatFloating(value, single, {}, culture);
  }
}

}  // namespace Engine
