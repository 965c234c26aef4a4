#pragma once
// Value texts of the item records: both records store every value as a JSON
// string, and older writers left numbers and booleans bare, so a value is
// read from its text whatever its JSON kind.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace Quenthal::RecordText {

// The text of a string, number or bool ("True"/"False"); none for the rest.
std::optional<std::string> Of(const Engine::JsonValue& value);
// Whole numbers: blanks around and one sign allowed.
std::optional<int32_t> Int(const Engine::JsonValue& value);
std::optional<int64_t> Long(const Engine::JsonValue& value);
// Decimals: every comma read as the point, blanks, sign and exponent allowed.
std::optional<float> Float(const Engine::JsonValue& value);
// "True" or "False" in any letter case.
std::optional<bool> Bool(const Engine::JsonValue& value);

// A whole number's text (as std::to_string writes it) held in place, for
// the writers: every save writes each member of every record, and a string
// apiece is most of the cost.
class IntText {
 public:
  explicit IntText(int64_t value)
      : size_(static_cast<uint8_t>(std::to_chars(buffer_, buffer_ + sizeof buffer_, value).ptr - buffer_)) {}
  operator std::string_view() const { return {buffer_, size_}; }

 private:
  // A length, not an end pointer: a copy must not point into its source.
  char buffer_[24];
  uint8_t size_;
};

}  // namespace Quenthal::RecordText
