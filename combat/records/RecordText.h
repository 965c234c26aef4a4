#pragma once
// Value texts of the item records: both records store every value as a JSON
// string, and older writers left numbers and booleans bare, so a value is
// read from its text whatever its JSON kind.

#include <optional>
#include <string>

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

}  // namespace Quenthal::RecordText
