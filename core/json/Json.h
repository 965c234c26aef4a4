#pragma once
// The facade of the framework's JSON layer: text to property trees and back,
// string escaping and quoting, and records to JSON and back through their
// registered field lists.

#include <memory>
#include <string>
#include <string_view>

#include "core/config/PropertyTree.h"
#include "core/json/JsonDeserializer.h"
#include "core/json/JsonSerializer.h"
#include "core/reflection/TypeRegistry.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Serialization::Json {

class Json {
 public:
  // Lenient: text that ends inside the top-level value reads as far as it goes.
  static std::shared_ptr<PropertyTree> GetPropertyTreeFromJson(std::string_view input);
  // Strict: for replies and stored documents, where a cut text must not pass
  // for a whole one. Text whose top-level object or list is not closed raises
  // InvalidJsonFormatException.
  static std::shared_ptr<PropertyTree> GetPropertyTreeFromCompleteJson(std::string_view input);
  static std::string GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint = false);

  // JSON string escaping with the framework's fixed table: '"', '\' and '/'
  // get a backslash, the control characters their short forms or \u00xx, and
  // the invisible and line-separating characters \uxxxx.
  static std::string Escape(std::string_view text);
  static void EscapeTo(std::string& out, std::string_view text);
  // The text between double quotes, nothing escaped.
  static std::string Enquote(std::string_view text);

  // --- object mapping ---

  template <class T>
  static std::string SerializeToString(const T& value, bool prettyPrint = false) {
    const ObjectRef ref = TypeRegistry::RuntimeTypeOf(value);
    return SerializeToString(*ref.type, ref.object, prettyPrint);
  }
  static std::string SerializeToString(const TypeInfo& type, const void* value, bool prettyPrint = false);

  // The value written as text and read back.
  template <class T>
  static std::shared_ptr<PropertyTree> SerializeToPropertyTree(const T& value) {
    return GetPropertyTreeFromJson(SerializeToString(value));
  }

  static DeserializedObject DeserializeFromPropertyTree(const TypeInfo& type, const std::shared_ptr<PropertyTree>& tree);
  // A result that is not a T is a cast error (through the exception policy).
  template <class T>
  static std::shared_ptr<T> DeserializeFromPropertyTree(const std::shared_ptr<PropertyTree>& tree) {
    return Cast<T>(DeserializeFromPropertyTree(TypeRegistry::Of<T>(), tree));
  }

  // Format errors of the text pass to the caller.
  static DeserializedObject DeserializeFromString(const TypeInfo& type, std::string_view input);
  template <class T>
  static std::shared_ptr<T> DeserializeFromString(std::string_view input) {
    return Cast<T>(DeserializeFromString(TypeRegistry::Of<T>(), input));
  }

 private:
  template <class T>
  static std::shared_ptr<T> Cast(const DeserializedObject& made) {
    if (!made) return nullptr;
    std::shared_ptr<T> typed = made.As<T>();
    if (!typed)
      Exceptions::Throw(InvalidCastException("Unable to cast object of type '" + made.type->FullName() +
                                             "' to type '" + TypeRegistry::Of<T>().FullName() + "'."));
    return typed;
  }
};

}  // namespace Orvandel::Serialization::Json
