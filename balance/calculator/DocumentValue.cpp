#include "balance/calculator/DocumentValue.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "engine/text/NumberParse.h"

namespace Quenthal::GMCalculator {

namespace {

// The text a value converts from: a number's own text or a string's content.
std::optional<std::string_view> ValueText(const Engine::JsonValue* node) {
  if (!node) return std::nullopt;
  if (auto number = node->NumberText()) return number;
  return node->GetString();
}

constexpr auto kFloatStyle = Engine::ParseStyle::Whitespace | Engine::ParseStyle::Float;
constexpr auto kIntStyle = Engine::ParseStyle::Whitespace | Engine::ParseStyle::Integer;

}  // namespace

DocumentValue DocumentValue::Section(const Engine::JsonValue* root, std::string_view name) {
  if (!root || !root->IsObject()) return DocumentValue();
  return DocumentValue(root->Find(name));
}

const Engine::JsonValue& DocumentValue::Array() const {
  if (!node_->IsArray()) throw Unreadable("a value stands where an array is expected");
  return *node_;
}

DocumentValue DocumentValue::operator[](size_t index) const {
  if (!node_) return DocumentValue();
  return DocumentValue(Array().At(index));
}

size_t DocumentValue::Count() const { return node_ ? Array().Size() : 0; }

float DocumentValue::Float() const {
  // A number's text is already the plain form the general reading rebuilds
  // for from_chars: read it straight, and leave the range's ends to it.
  if (const auto number = node_ ? node_->NumberText() : std::nullopt) {
    float value = 0;
    const auto [end, error] = std::from_chars(number->data(), number->data() + number->size(), value);
    if (error == std::errc() && end == number->data() + number->size() && !std::isinf(value)) return value;
  }
  const auto text = ValueText(node_);
  if (!text) return 0;
  return Engine::ParseFloat(*text, kFloatStyle).value_or(0.0f);
}

int DocumentValue::Int() const {
  const auto text = ValueText(node_);
  if (!text) return 0;
  return Engine::ParseInt(*text, kIntStyle).value_or(0);
}

std::string DocumentValue::Text() const { return std::string(ValueText(node_).value_or("")); }

}  // namespace Quenthal::GMCalculator
