#include "engine/text/GeneralFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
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

// The same digits by exact integer arithmetic, for the usual case of a
// value written to a handful of digits: |value| is m * 2^e exactly, so
// |value| * 10^k is a fraction of 128-bit integers, and its quotient and
// remainder settle the digits and the rounding without any printing. Below
// 2^53 the divisor is a power of two, so that is a shift and a mask. Gives
// false when the numbers would not fit; the printing path then answers.
bool ExactSignificant(double magnitude, int count, DecimalDigits& out) {
  using U128 = unsigned __int128;
  if (count < 1 || count > 17 || !(magnitude >= 1e-5 && magnitude < 1e17)) return false;
  int binaryExponent = 0;
  const double fraction = std::frexp(magnitude, &binaryExponent);
  const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  const int shift = binaryExponent - 53;  // magnitude = mantissa * 2^shift
  static constexpr auto kPow10 = [] {
    std::array<U128, 39> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
  }();
  const U128 lowest = kPow10[static_cast<size_t>(count - 1)];
  const U128 limit = kPow10[static_cast<size_t>(count)];
  // floor(log10(2^(b-1))), at most one below the decimal exponent of a value
  // in [2^(b-1), 2^b); the quotient shows when it is.
  int exponent = ((binaryExponent - 1) * 78913) >> 18;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = count - 1 - exponent;
    // In this range shift lies in [-70, 4] and k in [-16, 21]: mantissa *
    // 10^k < 2^123, and 10^-k << -shift stays below 2^127 when it is used.
    if (k > 21 || k < -18) return false;
    U128 quotient;
    bool roundUp;
    if (k >= 0 && shift <= 0) {
      const U128 scaled = static_cast<U128>(mantissa) * kPow10[static_cast<size_t>(k)];
      const int bits = -shift;
      quotient = bits == 0 ? scaled : scaled >> bits;
      const U128 remainder = bits == 0 ? 0 : scaled & ((U128{1} << bits) - 1);
      roundUp = bits > 0 && remainder >= (U128{1} << (bits - 1));  // half away from zero
    } else {
      U128 numerator = mantissa;
      U128 denominator = 1;
      if (k >= 0) numerator *= kPow10[static_cast<size_t>(k)];
      else denominator = kPow10[static_cast<size_t>(-k)];
      if (shift >= 0) numerator <<= shift;
      else if (denominator > (~U128{0} >> (1 - shift))) return false;
      else denominator <<= -shift;
      quotient = numerator / denominator;
      const U128 remainder = numerator - quotient * denominator;
      roundUp = remainder >= denominator - remainder;
    }
    if (quotient >= limit) {
      ++exponent;
      continue;
    }
    if (quotient < lowest) {
      --exponent;
      continue;
    }
    if (roundUp) ++quotient;
    if (quotient == limit) {
      quotient = lowest;
      ++exponent;
    }
    char buffer[24];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(quotient));
    out.digits.assign(buffer, printed.ptr);
    out.exponent = exponent;
    return true;
  }
  return false;
}

// 10^n as doubles, exact up to 10^22.
constexpr std::array<double, 18> kWholeLimit = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                                1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

}  // namespace

DecimalDigits RoundToSignificant(double value, int count) {
  DecimalDigits exact;
  if (ExactSignificant(std::fabs(value), count, exact)) return exact;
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
  // A whole number with no more digits than the precision is its own text.
  if (precision <= 17 && std::fabs(value) < kWholeLimit[static_cast<size_t>(precision)] && std::trunc(value) == value)
    return std::to_string(static_cast<int64_t>(value));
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
