#include "combat/records/RecordText.h"

#include <algorithm>

#include "engine/text/NumberParse.h"

namespace Quenthal::RecordText {

using Engine::ParseStyle;

std::optional<std::string> Of(const Engine::JsonValue& value) {
  if (auto text = value.GetString()) return std::string(*text);
  if (auto number = value.NumberText()) return std::string(*number);
  if (auto flag = value.GetBool()) return std::string(*flag ? "True" : "False");
  return std::nullopt;
}

std::optional<int32_t> Int(const Engine::JsonValue& value) {
  const auto text = Of(value);
  return text ? Engine::ParseInt(*text, ParseStyle::Whitespace | ParseStyle::Sign) : std::nullopt;
}

std::optional<int64_t> Long(const Engine::JsonValue& value) {
  const auto text = Of(value);
  return text ? Engine::ParseLong(*text, ParseStyle::Whitespace | ParseStyle::Sign) : std::nullopt;
}

std::optional<float> Float(const Engine::JsonValue& value) {
  auto text = Of(value);
  if (!text) return std::nullopt;
  std::replace(text->begin(), text->end(), ',', '.');
  return Engine::ParseFloat(*text, ParseStyle::Whitespace | ParseStyle::Float);
}

std::optional<bool> Bool(const Engine::JsonValue& value) {
  const auto text = Of(value);
  return text ? Engine::ParseBool(*text) : std::nullopt;
}

}  // namespace Quenthal::RecordText
