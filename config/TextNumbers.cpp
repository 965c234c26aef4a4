/*
 * Reads floats and comma-separated whole numbers out of text and hands failure back as false or an
 * empty optional. TryParseFloat turns commas into points, then ParseInvariantNumber peels off a
 * currency sign, parentheses or a trailing sign and leaves the rest to the engine's parser. Lists
 * are cut by SplitAtCommas and read piece by piece by ParseListInt. No state is kept between
 * calls.
 */
#include "config/TextNumbers.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/text/Blanks.h"
#include "engine/text/NumberParse.h"

namespace Quenthal::TextNumbers {
namespace {

using Engine::TrimBlanks;

// The invariant culture's whole number form, beyond what the engine reads:
// a currency sign "¤" before or after, a trailing sign instead of a leading
// one, or parentheses for a negative number.
std::optional<float> ParseInvariantNumber(std::string_view text) {
  constexpr std::string_view currency = "\xC2\xA4";
  std::string_view rest = TrimBlanks(text);
  if (rest.starts_with(currency)) {
    rest = TrimBlanks(rest.substr(currency.size()));
  } else if (rest.ends_with(currency)) {
    rest = TrimBlanks(rest.substr(0, rest.size() - currency.size()));
  }
  bool negate = false;
  if (rest.size() >= 2 && rest.front() == '(' && rest.back() == ')') {
    rest = TrimBlanks(rest.substr(1, rest.size() - 2));
    // "(-2)" carries two signs.
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) return std::nullopt;
    negate = true;
  } else if (rest.size() >= 2 && (rest.back() == '-' || rest.back() == '+') &&
             rest.front() != '-' && rest.front() != '+') {
    const char last = rest[rest.size() - 2];
    // "1e-" is an unfinished exponent, not a trailing sign.
    if (last == 'e' || last == 'E') return std::nullopt;
    negate = rest.back() == '-';
    rest = TrimBlanks(rest.substr(0, rest.size() - 1));
  }
  auto value = Engine::ParseFloat(rest, Engine::ParseStyle::Float);
  // The sign was cut off before parsing and is put back here: "(2.5)" and "2.5-" both parse as 2.5
  // and return -2.5.
  if (value && negate) *value = -*value;
  return value;
}

}  // namespace

bool TryParseFloat(std::string_view text, float& result) {
  std::string pointed(text);
  for (char& c : pointed)
    if (c == ',') c = '.';
  const auto value = ParseInvariantNumber(pointed);
  result = value.value_or(0.0f);
  return value.has_value();
}

std::optional<std::vector<int32_t>> CommaStringToIntList(std::string_view text) {
  std::vector<int32_t> values;
  // SplitAtCommas would give one empty piece for an empty text, and that piece would fail the
  // whole list.
  if (text.empty()) return values;
  for (std::string_view piece : SplitAtCommas(text)) {
    const auto value = ParseListInt(piece);
    if (!value) {
      Engine::Debug::LogError(fmt::format("VARNUtils: \"{}\" in \"{}\" is not a whole number.", piece, text));
      return std::nullopt;
    }
    values.push_back(*value);
  }
  return values;
}

std::optional<int32_t> ParseListInt(std::string_view piece) {
  return Engine::ParseInt(piece, Engine::ParseStyle::Whitespace | Engine::ParseStyle::Sign);
}

// The pieces are views into text, so its characters must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    // "a,,b," gives "a", "", "b" and "": after the last comma start equals the text's length,
    // where find reports nothing and substr still returns an empty view.
    const size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) { return SplitAt(text, ','); }

}  // namespace Quenthal::TextNumbers
