/*
 * Reads numbers and bools from text and returns nothing when the text breaks the allowed styles or
 * the value is too large for the type. The integer and floating readers are templates the public
 * functions instantiate; both strip blanks and the sign through one shared step, then walk digits
 * and culture marks themselves. Integers build up in unsigned arithmetic with a check before each
 * digit, while floats are rewritten into plain text for from_chars. No state is kept between
 * calls.
 */
#include "engine/text/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text/Blanks.h"

namespace Engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks (when allowed) and the sign; false when the text has blanks it may
// not have or a sign it may not have.
bool Prepare(std::string_view& text, ParseStyle styles, bool& negative) {
  // Trimming happens before the sign test and not after it, so "- 5" keeps its inner blank and
  // fails later in the digit loop.
  if (HasStyle(styles, ParseStyle::Whitespace)) text = TrimBlanks(text);
  negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    if (!HasStyle(styles, ParseStyle::Sign)) return false;
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // An empty text or a lone sign stops here.
  return !text.empty();
}

// An empty mark must not match: the callers advance by the mark's length, so a match of length
// zero would loop forever.
bool StartsWith(std::string_view text, std::string_view mark) {
  return !mark.empty() && text.substr(0, mark.size()) == mark;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text, ParseStyle styles, const NumberCulture& culture) {
  bool negative;
  if (!Prepare(text, styles, negative)) return std::nullopt;
  using U = std::make_unsigned_t<T>;
  // A negative number may reach one further than a positive one: for int32_t the limits are
  // 2147483648 and 2147483647.
  const U limit = negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1 : std::numeric_limits<T>::max();
  const bool groups = HasStyle(styles, ParseStyle::Thousands);
  U value = 0;
  bool anyDigit = false;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (IsDigit(c)) {
      const U d = static_cast<U>(c - '0');
      // Tested before multiplying, so value never wraps. With limit 2147483647 and value
      // 214748364, a 7 passes (2147483640 / 10 is 214748364) and an 8 fails (the quotient drops to
      // 214748363).
      if (value > (limit - d) / 10) return std::nullopt;
      value = static_cast<U>(value * 10 + d);
      anyDigit = true;
      ++i;
    } else if (groups && anyDigit && StartsWith(text.substr(i), culture.group)) {
      // The spacing of group marks is not checked: with a "," mark, "1,23" reads as 123.
      i += culture.group.size();
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  // Negated while unsigned, because the smallest value's magnitude does not fit in T.
  if (negative) return static_cast<T>(U{0} - value);
  return static_cast<T>(value);
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text, ParseStyle styles, const NumberCulture& culture) {
  // Trimmed here already because the NaN test comes before Prepare. NaN takes no sign: "-NaN"
  // finds no digits below and fails.
  if (HasStyle(styles, ParseStyle::Whitespace)) text = TrimBlanks(text);
  if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
  bool negative;
  if (!Prepare(text, styles, negative)) return std::nullopt;
  if (text == "Infinity") return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();

  // Rebuild the number in the plain form from_chars reads, checking the
  // grammar on the way: digits [. digits] [e [sign] digits].
  // Never longer than the text and its sign: every character written
  // stands for one or more read.
  std::string plain(text.size() + 1, '\0');
  size_t length = 0;
  auto put = [&](char c) { plain[length++] = c; };
  if (negative) put('-');
  size_t i = 0;
  bool integerDigits = false, fractionDigits = false;
  long significantExponent = 0;  // decimal exponent of the first non-zero digit, roughly
  bool seenNonZero = false;
  while (i < text.size()) {
    const char c = text[i];
    if (IsDigit(c)) {
      put(c);
      integerDigits = true;
      if (c != '0') seenNonZero = true;
      if (seenNonZero) significantExponent++;
      ++i;
    } else if (HasStyle(styles, ParseStyle::Thousands) && integerDigits &&
               StartsWith(text.substr(i), culture.group) &&
               !(HasStyle(styles, ParseStyle::DecimalPoint) && StartsWith(text.substr(i), culture.decimal))) {
      // When both marks are the same text and a decimal point is allowed, the condition above
      // leaves the mark to the fraction part.
      i += culture.group.size();
    } else {
      break;
    }
  }
  if (i < text.size() && HasStyle(styles, ParseStyle::DecimalPoint) && StartsWith(text.substr(i), culture.decimal)) {
    i += culture.decimal.size();
    put('.');
    while (i < text.size() && IsDigit(text[i])) {
      // Zeros ahead of the first non-zero digit lower the exponent: "12.5" gives 2, "0.5" gives 0
      // and "0.05" gives -1.
      if (!seenNonZero) {
        if (text[i] != '0') seenNonZero = true;
        else significantExponent--;
      }
      put(text[i++]);
      fractionDigits = true;
    }
  }
  // One side of the point is enough, so "5." and ".5" pass and "." alone fails.
  if (!integerDigits && !fractionDigits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && HasStyle(styles, ParseStyle::Exponent)) {
    ++i;
    put('e');
    std::string_view rest = text.substr(i);
    long exponent = 0;
    bool exponentNegative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
      exponentNegative = rest.front() == '-';
      put(rest.front());
      rest.remove_prefix(1);
      ++i;
    }
    bool exponentDigits = false;
    while (i < text.size() && IsDigit(text[i])) {
      // The count stops growing at six digits, so a very long exponent cannot overflow it; plain
      // still receives every digit.
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
      put(text[i++]);
      exponentDigits = true;
    }
    if (!exponentDigits) return std::nullopt;
    significantExponent += exponentNegative ? -exponent : exponent;
  }
  if (i != text.size()) return std::nullopt;
  // For a zero the exponent estimate means nothing, so "0e999" is settled here, and "-0" keeps its
  // sign.
  if (!seenNonZero) return negative ? -T{0} : T{0};

  T value{};
  const auto result = std::from_chars(plain.data(), plain.data() + length, value);
  if (result.ptr != plain.data() + length) return std::nullopt;
  // from_chars reports both directions with this one error, so the estimate decides: as a double,
  // "1e400" has 401 and fails, "1e-400" has -399 and becomes zero.
  if (result.ec == std::errc::result_out_of_range) {
    // Too large fails; too small is zero (with its sign).
    if (significantExponent > 0) return std::nullopt;
    return negative ? -T{0} : T{0};
  }
  if (result.ec != std::errc()) return std::nullopt;
  if (std::isinf(value)) return std::nullopt;
  return value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// The decimal and exponent styles have no effect on integers: "1.0" and "1e3" fail even with
// ParseStyle::Any.
std::optional<int32_t> ParseInt(std::string_view text, ParseStyle styles, const NumberCulture& culture) {
  return ParseInteger<int32_t>(text, styles, culture);
}

std::optional<int64_t> ParseLong(std::string_view text, ParseStyle styles, const NumberCulture& culture) {
  return ParseInteger<int64_t>(text, styles, culture);
}

// Read directly as float, so the float range applies: "1e39" fails here but is a valid double.
std::optional<float> ParseFloat(std::string_view text, ParseStyle styles, const NumberCulture& culture) {
  return ParseFloating<float>(text, styles, culture);
}

std::optional<double> ParseDouble(std::string_view text, ParseStyle styles, const NumberCulture& culture) {
  return ParseFloating<double>(text, styles, culture);
}

std::optional<bool> ParseBool(std::string_view text) {
  // Blanks and NUL characters around are ignored, as the runtime's own
  // bool reading does.
  while (!text.empty() && (IsAsciiBlank(text.front()) || text.front() == '\0')) text.remove_prefix(1);
  while (!text.empty() && (IsAsciiBlank(text.back()) || text.back() == '\0')) text.remove_suffix(1);
  if (EqualsIgnoreCase(text, "True")) return true;
  if (EqualsIgnoreCase(text, "False")) return false;
  return std::nullopt;
}

}  // namespace Engine
