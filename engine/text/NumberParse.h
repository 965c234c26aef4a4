#pragma once
// Strict number and bool reading. Each helper returns the value or nothing;
// it never guesses. By default: invariant culture, an optional leading "+"
// or "-", digits, and nothing else (no blanks, no group marks, no trailing
// text); a value out of the type's range fails. Features that accept more
// (blanks around, group marks, a comma as the decimal point) say so through
// the style and the culture, or adjust the text first.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/NumberCulture.h"

namespace Engine {

enum class ParseStyle : unsigned {
  None = 0,
  Whitespace = 1,     // blanks (space, tab, line breaks) before and after
  Sign = 2,           // one leading "+" or "-"
  DecimalPoint = 4,   // the culture's decimal mark
  Thousands = 8,      // the culture's group mark between integer digits
  Exponent = 16,      // "e" or "E", an optional sign and digits
  Integer = Sign,
  Float = Sign | DecimalPoint | Exponent,
  Any = Whitespace | Sign | DecimalPoint | Thousands | Exponent,
};

constexpr ParseStyle operator|(ParseStyle a, ParseStyle b) {
  return static_cast<ParseStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(ParseStyle styles, ParseStyle flag) {
  return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

std::optional<int32_t> ParseInt(std::string_view text, ParseStyle styles = ParseStyle::Integer,
                                const NumberCulture& culture = NumberCulture::Invariant());
std::optional<int64_t> ParseLong(std::string_view text, ParseStyle styles = ParseStyle::Integer,
                                 const NumberCulture& culture = NumberCulture::Invariant());
// Floats also read "NaN", "Infinity" and "-Infinity", the texts the writer
// gives them. A value too large for the type fails; one too small for it
// reads as zero.
std::optional<float> ParseFloat(std::string_view text, ParseStyle styles = ParseStyle::Float,
                                const NumberCulture& culture = NumberCulture::Invariant());
std::optional<double> ParseDouble(std::string_view text, ParseStyle styles = ParseStyle::Float,
                                  const NumberCulture& culture = NumberCulture::Invariant());
// "True" or "False" in any letter case, blanks (and NUL characters) around
// allowed.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Engine
