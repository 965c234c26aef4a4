#include "engine/text/GeneralFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Engine {

namespace {

// `precision` + 1 significant digits of |value|, correctly rounded (to_chars
// is exact), written into `buffer` without allocating: the digits come back
// as a view into it, the decimal exponent through `exponent`.
std::string_view ScientificDigits(double magnitude, int precision, char* buffer, size_t size, int& exponent) {
  const auto result = std::to_chars(buffer, buffer + size, magnitude, std::chars_format::scientific, precision);
  const char* e = std::find(buffer, result.ptr, 'e');
  std::from_chars(e + 1 + (e[1] == '+'), result.ptr, exponent);
  if (precision == 0) return {buffer, 1};
  buffer[1] = buffer[0];  // over the decimal point: "1.234" becomes "11234", read from the second
  return {buffer + 1, static_cast<size_t>(precision) + 1};
}

}  // namespace

DecimalDigits RoundToSignificant(double value, int count) {
  // One digit past the wanted ones decides the rounding, half away from zero.
  // Those count + 1 digits are themselves rounded, which only misleads when
  // the last one reads 5 (it may be a 4 rounded up): then 40 digits more
  // settle it, short of forty nines in a row.
  const double magnitude = std::fabs(value);
  const size_t size = static_cast<size_t>(count) + 40 + 32;
  char local[160];
  std::string large;
  char* buffer = local;
  if (size > sizeof local) {
    large.resize(size);
    buffer = large.data();
  }
  int exponent = 0;
  std::string_view all = ScientificDigits(magnitude, count, buffer, size, exponent);
  if (all[static_cast<size_t>(count)] == '5') all = ScientificDigits(magnitude, count + 40, buffer, size, exponent);
  DecimalDigits out;
  out.digits.assign(all.substr(0, static_cast<size_t>(count)));
  if (all[static_cast<size_t>(count)] >= '5') {
    int i = count - 1;
    while (i >= 0 && out.digits[static_cast<size_t>(i)] == '9') out.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++out.digits[static_cast<size_t>(i)];
    } else {
      out.digits.insert(out.digits.begin(), '1');
      out.digits.pop_back();
      ++exponent;
    }
  }
  out.exponent = exponent;
  return out;
}

std::string FormatGeneral(double value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  if (precision <= 0) precision = 15;
  DecimalDigits d = RoundToSignificant(value, precision);
  std::string digits = d.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  const int e = d.exponent;
  if (e > -5 && e < precision) {
    if (e < 0) {
      out += "0.";
      out.append(static_cast<size_t>(-e - 1), '0');
      out += digits;
    } else {
      const size_t intDigits = static_cast<size_t>(e) + 1;
      if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
      } else {
        out += digits.substr(0, intDigits);
        out += '.';
        out += digits.substr(intDigits);
      }
    }
    return out;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
  return out + exp;
}

}  // namespace Engine
