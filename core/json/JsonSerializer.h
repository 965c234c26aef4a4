#pragma once
// Writes objects as compact JSON from their registered field lists: fields
// in declared order (own before inherited) under their names or aliases,
// enumerations as numbers or, when marked, names, numbers in the invariant
// culture, and objects held through abstract slots with their type marker
// "core_InstanceType" first.

#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonSerializationArgs.h"
#include "core/reflection/TypeRegistry.h"

namespace Orvandel::Serialization::Json {

class JsonSerializer {
 public:
  // The compact JSON of the value at `value`, a value of `type`.
  static std::string Serialize(const TypeInfo& type, const void* value);

  // Appends the value to the builder, after "key": when a key is given.
  // `field` is the field that holds the value, if any.
  static void Serialize(const TypeInfo& type, const void* value, std::optional<std::string_view> key,
                        const FieldInfo* field, JsonSerializationArgs& args);

  // The text of a scalar: integers in decimal, float and double in their
  // general format, bool as true/false, char as its code; anything else as
  // its text, escaped.
  static std::string ObjectValueToString(const TypeInfo& type, const void* value);
};

}  // namespace Orvandel::Serialization::Json
