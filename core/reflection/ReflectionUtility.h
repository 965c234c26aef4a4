#pragma once
// Type lookup by name for stored data and configuration, on top of the type
// registry: current full names, former names (also inside generic argument
// lists), module parts ("Name, Module, Version=..., Culture=...,
// PublicKeyToken=...") ignored, and creation by name.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reflection/TypeRegistry.h"

namespace Orvandel::Utility {

class ReflectionUtility {
 public:
  // By current full name (a module part is ignored). Null when unknown.
  static const TypeInfo* GetType(std::string_view fullName);
  static bool TryGetType(std::string_view fullName, const TypeInfo*& type);
  // By current or former name, generic argument lists included.
  static const TypeInfo* GetTypeIncludingFormerNames(std::string_view typeName);
  static void AddFormerTypeName(const TypeInfo& type, std::string formerName);
  // False when no type has that current name.
  static bool AddFormerTypeName(std::string_view currentName, std::string formerName);

  // A new instance (the complete object), or null.
  static std::shared_ptr<void> CreateInstance(const TypeInfo& type) { return type.CreateInstance(); }
  static std::shared_ptr<void> CreateInstance(std::string_view typeName);
  // A new instance seen as T; null when the name gives no type or the type is no T.
  template <class T>
  static std::shared_ptr<T> CreateInstance(std::string_view typeName) {
    const TypeInfo* type = GetTypeIncludingFormerNames(typeName);
    return type ? type->CreateInstanceAs<T>() : nullptr;
  }

  // The registered types that derive from or implement the base, in
  // registration order.
  static std::vector<const TypeInfo*> GetInheritingTypes(const TypeInfo& baseType, bool includeAbstract = false,
                                                         bool includeInterfaces = false,
                                                         std::optional<std::string> module = std::nullopt,
                                                         const std::vector<const TypeInfo*>& excludedBases = {},
                                                         bool includeBase = false);
  static bool InheritsOrImplements(const TypeInfo& type, const TypeInfo& baseType) {
    return type.InheritsOrImplements(baseType);
  }
  static std::vector<const TypeInfo*> GetAllTypes() { return TypeRegistry::AllTypes(); }
  static bool IsListOrArray(const TypeInfo& type) { return type.IsListOrArray(); }
  static bool IsDictionary(const TypeInfo& type) { return type.IsDictionary(); }
  static const TypeInfo* GetArrayTypeElementType(const TypeInfo& type) {
    return type.IsListOrArray() ? type.ElementType() : nullptr;
  }
  static std::vector<const FieldInfo*> GetAllFieldsForType(const TypeInfo& type) { return type.AllFields(); }
  static std::shared_ptr<void> GetDefaultValue(const TypeInfo& type) { return type.CreateInstance(); }
  // The name written into stored data: full name and module, without
  // version, culture and key parts.
  static std::string GetTypeName(const TypeInfo& type) { return type.QualifiedName(); }

  // "Name, Module, Version=1.0, Culture=neutral, PublicKeyToken=null" without
  // the version, culture and key parts (also inside generic arguments).
  static std::string StripAssemblyDetails(std::string_view typeName);
};

}  // namespace Orvandel::Utility
