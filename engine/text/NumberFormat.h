#pragma once
// Numeric format strings as the game's original runtime understands them.
//
// Standard formats: a letter and an optional precision of up to two digits:
// "D" (integers; minimum digits), "X"/"x" (integers; hexadecimal, negative
// values in two's complement of their width), "F", "N" (grouped), "E"/"e"
// (three exponent digits), "G"/"g", "P" (times 100, " %"), "R" (floats).
// Anything else is a custom format: "0", "#", ".", ",", "%", "E0", quoted
// literals, backslash escapes and up to three ";" sections
// (positive;negative;zero).
//
// Rounding follows the runtime: a double is first taken to 15 significant
// digits and a float to 7 (G and E with more precision take 17 and 9), each
// rounded half away from zero on the exact binary value; the format then
// rounds those digits half away from zero. So 2.25 with "0.#" is "2.3" and
// 12.345 (a double just below the tie) with "0.##" is "12.35". Integers are
// exact. A value rounded to zero never shows a minus sign.
//
// An unknown standard letter (such as "Z" or "D2" of a float) raises
// FormatError; the lenient forms at the end give the general text instead.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/NumberCulture.h"

namespace Engine {

std::string FormatInt32(int32_t value, std::string_view format,
                        const NumberCulture& culture = NumberCulture::Invariant());
std::string FormatInt64(int64_t value, std::string_view format,
                        const NumberCulture& culture = NumberCulture::Invariant());
std::string FormatUInt32(uint32_t value, std::string_view format,
                         const NumberCulture& culture = NumberCulture::Invariant());
std::string FormatUInt64(uint64_t value, std::string_view format,
                         const NumberCulture& culture = NumberCulture::Invariant());
std::string FormatSingle(float value, std::string_view format,
                         const NumberCulture& culture = NumberCulture::Invariant());
std::string FormatDouble(double value, std::string_view format,
                         const NumberCulture& culture = NumberCulture::Invariant());

// One name for every number type; integers go by their width and signedness.
template <typename T>
  requires std::integral<T> && (!std::same_as<T, bool>)
std::string FormatNumber(T value, std::string_view format,
                         const NumberCulture& culture = NumberCulture::Invariant()) {
  if constexpr (std::is_signed_v<T>) {
    if constexpr (sizeof(T) <= 4) return FormatInt32(static_cast<int32_t>(value), format, culture);
    else return FormatInt64(static_cast<int64_t>(value), format, culture);
  } else {
    if constexpr (sizeof(T) <= 4) return FormatUInt32(static_cast<uint32_t>(value), format, culture);
    else return FormatUInt64(static_cast<uint64_t>(value), format, culture);
  }
}
inline std::string FormatNumber(float value, std::string_view format,
                                const NumberCulture& culture = NumberCulture::Invariant()) {
  return FormatSingle(value, format, culture);
}
inline std::string FormatNumber(double value, std::string_view format,
                                const NumberCulture& culture = NumberCulture::Invariant()) {
  return FormatDouble(value, format, culture);
}

// Lenient formatting, for log lines, which must never raise: a format the
// functions above reject gives the value's general text instead ("Q" of 5 is
// "5"). A whole number comes as magnitude, sign and width in bits (8 to 64),
// so hexadecimal shows the two's complement of the value's own width (an
// int8_t -1 with "X" is "FF"). Everything else is as above.
std::string FormatWholeNumberLenient(uint64_t magnitude, bool negative, int bits, std::string_view format,
                                     const NumberCulture& culture = NumberCulture::Invariant());
std::string FormatFloatingLenient(double value, bool single, std::string_view format,
                                  const NumberCulture& culture = NumberCulture::Invariant());

template <typename T>
  requires std::is_arithmetic_v<T> && (!std::same_as<T, bool>)
std::string FormatNumberLenient(T value, std::string_view format,
                                const NumberCulture& culture = NumberCulture::Invariant()) {
  if constexpr (std::is_floating_point_v<T>) {
    return FormatFloatingLenient(static_cast<double>(value), std::same_as<T, float>, format, culture);
  } else {
    constexpr int bits = static_cast<int>(sizeof(T) * 8);
    if constexpr (std::is_signed_v<T>) {
      const auto wide = static_cast<int64_t>(value);
      const uint64_t magnitude = wide < 0 ? uint64_t{0} - static_cast<uint64_t>(wide) : static_cast<uint64_t>(wide);
      return FormatWholeNumberLenient(magnitude, wide < 0, bits, format, culture);
    } else {
      return FormatWholeNumberLenient(static_cast<uint64_t>(value), false, bits, format, culture);
    }
  }
}

}  // namespace Engine
