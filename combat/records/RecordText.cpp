/*
 * Reads typed values out of item records by first reducing a JSON value to its text and then
 * parsing that, so "5" and a bare 5 give the same result. A null, array, object or malformed text
 * gives none, leaving the caller to choose a default or reject the record.
 */
#include "combat/records/RecordText.h"

#include <algorithm>

#include "engine/text/NumberParse.h"

namespace Quenthal::RecordText {

using Engine::ParseStyle;

namespace {

// The value's text without a copy; a bool's is its word.
std::optional<std::string_view> TextOf(const Engine::JsonValue& value) {
  if (auto text = value.GetString()) return text;
  if (auto number = value.NumberText()) return number;
  if (auto flag = value.GetBool()) return *flag ? std::string_view("True") : std::string_view("False");
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Of(const Engine::JsonValue& value) {
  const auto text = TextOf(value);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<int32_t> Int(const Engine::JsonValue& value) {
  const auto text = TextOf(value);
  // Only blanks and a sign are accepted around the digits, so "3.5" gives none and is not cut to
  // 3.
  return text ? Engine::ParseInt(*text, ParseStyle::Whitespace | ParseStyle::Sign) : std::nullopt;
}

std::optional<int64_t> Long(const Engine::JsonValue& value) {
  const auto text = TextOf(value);
  return text ? Engine::ParseLong(*text, ParseStyle::Whitespace | ParseStyle::Sign) : std::nullopt;
}

std::optional<float> Float(const Engine::JsonValue& value) {
  const auto text = TextOf(value);
  if (!text) return std::nullopt;
  constexpr ParseStyle style = ParseStyle::Whitespace | ParseStyle::Float;
  // Text without a comma is parsed in place; only the other case pays for a copy. "1,5" becomes
  // 1.5, and "1,234" becomes 1.234, not a thousand.
  if (text->find(',') == std::string_view::npos) return Engine::ParseFloat(*text, style);
  std::string pointed(*text);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  return Engine::ParseFloat(pointed, style);
}

std::optional<bool> Bool(const Engine::JsonValue& value) {
  const auto text = TextOf(value);
  return text ? Engine::ParseBool(*text) : std::nullopt;
}

}  // namespace Quenthal::RecordText
