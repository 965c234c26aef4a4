#pragma once
// Helpers of the JSON text layer that work on text alone.

#include <string>
#include <string_view>
#include <vector>

#include "core/reflection/TypeRegistry.h"

namespace Orvandel::Serialization::Json {

class JsonUtility {
 public:
  // The type marker of an object and the scalar value of a generic-data entry.
  static constexpr const char* EncodedTypeKey = "core_InstanceType";
  static constexpr const char* EncodedValueKey = "core_InstanceValue";

  // Re-indents compact JSON with tabs, one member or element a line.
  static std::string PrettyPrintJson(std::string_view text);

  // True exactly for the JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  static bool IsValidJsonNumber(std::string_view text);

  // The fields the object mapper reads and writes: the type's own declared
  // fields in order, then its base class's, and so on up. A public field is
  // mapped unless marked DontSerializeToJson or non-serialized (the latter
  // unless also SerializeToJson); a non-public one only when marked
  // SerializeToJson or SerializeField and not DontSerializeToJson.
  static std::vector<const FieldInfo*> GetSerializableFields(const TypeInfo& type);
  static bool IsSerializable(const FieldInfo& field);
};

}  // namespace Orvandel::Serialization::Json
