#pragma once
// Reads a channel payload into a record by field name. Payloads carry what
// other players wrote (chat texts, custom data, mails, user records), so a
// field of the wrong JSON type is read as its empty value with one warning
// line naming the record and the field, and the reading goes on; an absent
// or null field is simply empty. Lists skip items of the wrong type, each
// with its warning line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "net/cloud/JObject.h"

namespace TarvoskCloud {

class PayloadReader {
 public:
  // `record` names the record in warning lines. A payload that is no object
  // (and not null) is warned of once and read as the empty object.
  PayloadReader(const ::Engine::JsonValue& json, std::string_view record);

  std::string String(std::string_view key) const;
  // None when absent or null.
  std::optional<std::string> OptionalString(std::string_view key) const;
  int32_t Int(std::string_view key) const;
  int64_t Int64(std::string_view key) const;
  float Float(std::string_view key) const;
  bool Bool(std::string_view key) const;
  // An object member; none when absent, null or of another type.
  std::optional<JObject> Object(std::string_view key) const;
  // Any member as it stands; none when absent or null.
  std::optional<::Engine::JsonValue> Value(std::string_view key) const;
  // An array member's items; null when absent or no array.
  const ::Engine::JsonArray* Array(std::string_view key) const;
  std::vector<std::string> Strings(std::string_view key) const;
  // None when absent, null or no array.
  std::optional<std::vector<std::string>> OptionalStrings(std::string_view key) const;
  std::vector<float> Floats(std::string_view key) const;

  // A nested record, read with T::FromJson (its empty value when absent).
  template <class T>
  T Record(std::string_view key) const {
    const ::Engine::JsonValue* value = Member(key, ::Engine::JsonKind::Object);
    return T::FromJson(value ? *value : Null());
  }
  // An array of records; an absent list reads as empty.
  template <class T>
  std::vector<T> List(std::string_view key) const {
    std::vector<T> items;
    if (const ::Engine::JsonArray* array = Array(key)) {
      items.reserve(array->size());
      for (const ::Engine::JsonValue& item : *array) items.push_back(T::FromJson(item));
    }
    return items;
  }

  const ::Engine::JsonValue& json;

 private:
  // The member when present with the kind asked for; a warning when it has
  // another kind (null counts as absent).
  const ::Engine::JsonValue* Member(std::string_view key, ::Engine::JsonKind kind) const;
  void WarnWrongType(std::string_view key, const ::Engine::JsonValue& value, std::string_view expected) const;
  static const ::Engine::JsonValue& Null();

  std::string_view record_;
};

}  // namespace TarvoskCloud
