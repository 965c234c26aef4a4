#include "engine/text/GeneralFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Engine {

DecimalDigits RoundToSignificant(double value, int count) {
  // printf gives the exact binary value's decimal digits; we look one digit
  // past the wanted ones and round half away from zero ourselves.
  const int extra = 40;
  std::vector<char> buffer(static_cast<size_t>(count + extra) + 32);
  std::snprintf(buffer.data(), buffer.size(), "%.*e", count + extra, std::fabs(value));
  std::string all;
  const char* p = buffer.data();
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') all.push_back(*p);
  int exponent = std::atoi(p + 1);
  DecimalDigits out;
  out.digits = all.substr(0, static_cast<size_t>(count));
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
