#pragma once
// Fills objects from property trees through their registered field lists.
// A tree's "core_InstanceType" marker picks the concrete class, as long as it
// is the requested type or derives from it; keys without a field are
// ignored; a value that does not convert is logged and leaves the field at
// its default.

#include <memory>
#include <string_view>

#include "core/config/PropertyTree.h"
#include "core/json/JsonSerializationArgs.h"
#include "core/reflection/TypeRegistry.h"

namespace Orvandel::Serialization::Json {

// An object made by the deserializer: its complete object and its type.
struct DeserializedObject {
  const TypeInfo* type = nullptr;
  std::shared_ptr<void> object;
  explicit operator bool() const { return type && object; }
  // The object seen as T (its type or a base); null when it is not one.
  template <class T>
  std::shared_ptr<T> As() const {
    if (!*this) return nullptr;
    void* up = type->Upcast(object.get(), TypeRegistry::Of<T>());
    return up ? std::shared_ptr<T>(object, static_cast<T*>(up)) : nullptr;
  }
};

class JsonDeserializer {
 public:
  // A new object of `type`, or of the type named by the tree's marker. For
  // the type PropertyTree the tree itself is the result.
  static DeserializedObject DeserializeFromPropertyTree(const TypeInfo& type, const std::shared_ptr<PropertyTree>& tree,
                                                        DeserializationArgs& args);

  // The class a new object for a slot of `type` is made of: the type (a
  // reference's element type) or, when the object's type marker names a
  // class derived from it, that class. A marker naming anything else is
  // logged and ignored.
  static const TypeInfo* TargetType(const TypeInfo& type, std::string_view marker, DeserializationArgs& args);

  // Reads a value of its own from the tree into the field, element or entry
  // at `target`, as the object mapper does for a nested tree.
  static void ReadFresh(const TypeInfo& type, void* target, const std::shared_ptr<PropertyTree>& tree,
                        DeserializationArgs& args);

  // A value read as nothing: a null reference or optional, a new default
  // value otherwise.
  static void ResetToDefault(const TypeInfo& type, void* target);
  static void LogConversionError(std::string_view fieldName, std::string_view text);

  // Fills the existing value at `target` (of `type`) from the tree.
  static void PopulateObject(const TypeInfo& type, void* target, const std::shared_ptr<PropertyTree>& tree,
                             DeserializationArgs& args);

  // Converts a property's text into the value at `target`; "null" empties
  // it. A text that does not fit logs the conversion error naming
  // `fieldName` and leaves the default value.
  static void ParseAndSetValue(const TypeInfo& type, void* target, std::string_view text, std::string_view fieldName);

  // Converts the text of a scalar (bool, char, numbers, text, enumeration)
  // into `value`; false when it does not fit.
  static bool TryParseValueType(const TypeInfo& type, std::string_view text, void* value);

  // The field of a key: by name first, then by alias.
  static const FieldInfo* GetFieldForKey(const TypeInfo& type, std::string_view key, DeserializationArgs& args);

  // The type a marker text names ("Full.Name, Module"), former names
  // included; null when unknown.
  static const TypeInfo* ResolveType(std::string_view markerText);
};

}  // namespace Orvandel::Serialization::Json
