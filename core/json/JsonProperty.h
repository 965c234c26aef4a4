#pragma once
// A text property read from JSON: besides the literal's text it remembers the
// JSON kind, so that numbers, true, false and null are written back unquoted
// exactly as they were read ("1.50" stays 1.50).

#include <string>

#include "core/json/JsonObjectType.h"
#include "core/utility/SmartProperty.h"

namespace Orvandel::Serialization::Json {

class JsonProperty : public SmartProperty<std::string> {
 public:
  explicit JsonProperty(std::string text) : JsonProperty(std::move(text), JsonObjectType::String) {}
  JsonProperty(std::string text, JsonObjectType kind)
      : SmartProperty<std::string>(std::move(text)), ObjectType(kind), EnquoteValue(kind == JsonObjectType::String) {}

  JsonObjectType ObjectType;
  bool EnquoteValue;
};

}  // namespace Orvandel::Serialization::Json
