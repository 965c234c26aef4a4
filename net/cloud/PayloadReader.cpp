/*
 * Reads fields out of one JSON object, turning bad input into empty values and warning lines
 * instead of failures. Most readers go through Member, which settles absence, null and kind in one
 * place, and then convert the value; Value alone looks the field up directly. The plain string
 * readers are built on their optional forms, and the list readers on Array.
 */
#include "net/cloud/PayloadReader.h"

#include "core/logging/Log.h"

namespace TarvoskCloud {
namespace {

std::string_view KindName(::Engine::JsonKind kind) {
  switch (kind) {
    case ::Engine::JsonKind::Null: return "null";
    case ::Engine::JsonKind::Bool: return "bool";
    case ::Engine::JsonKind::Number: return "number";
    case ::Engine::JsonKind::String: return "string";
    case ::Engine::JsonKind::Array: return "array";
    case ::Engine::JsonKind::Object: return "object";
  }
  return "value";
}

// A static, because the reader keeps a reference to it in place of a payload that is no object.
const ::Engine::JsonValue& EmptyObject() {
  static const ::Engine::JsonValue empty = ::Engine::JsonValue::MakeObject();
  return empty;
}

}  // namespace

// Neither the payload nor the record name is copied: both must outlive the reader. A null payload
// gives no warning, which matters because Record hands Null() to FromJson for a missing member.
PayloadReader::PayloadReader(const ::Engine::JsonValue& payload, std::string_view record)
    : json(payload.IsObject() ? payload : EmptyObject()), record_(record) {
  if (!payload.IsObject() && !payload.IsNull())
    ::Orvandel::Log::Warning("TarvoskCloud: a " + std::string(record) + " is a " +
                             std::string(KindName(payload.Kind())) + ", not an object: read as empty");
}

const ::Engine::JsonValue& PayloadReader::Null() {
  static const ::Engine::JsonValue null;
  return null;
}

void PayloadReader::WarnWrongType(std::string_view key, const ::Engine::JsonValue& value,
                                  std::string_view expected) const {
  ::Orvandel::Log::Warning("TarvoskCloud: " + std::string(record_) + " field \"" + std::string(key) + "\" is " +
                           std::string(KindName(value.Kind())) + ", not " + std::string(expected) + ": read as empty");
}

// Absent and null leave before the kind check, so only a value that is really there with another
// kind is warned of.
const ::Engine::JsonValue* PayloadReader::Member(std::string_view key, ::Engine::JsonKind kind) const {
  const ::Engine::JsonValue* value = json.Find(key);
  if (!value || value->IsNull()) return nullptr;
  if (value->Kind() == kind) return value;
  WarnWrongType(key, *value, KindName(kind));
  return nullptr;
}

// Absent, null, wrong type and "" all come out as the empty string; OptionalString keeps a present
// "" apart from the rest.
std::string PayloadReader::String(std::string_view key) const { return OptionalString(key).value_or(std::string()); }

std::optional<std::string> PayloadReader::OptionalString(std::string_view key) const {
  const ::Engine::JsonValue* value = Member(key, ::Engine::JsonKind::String);
  if (!value) return std::nullopt;
  return value->AsString();
}

int32_t PayloadReader::Int(std::string_view key) const {
  const ::Engine::JsonValue* value = Member(key, ::Engine::JsonKind::Number);
  if (!value) return 0;
  if (std::optional<int32_t> number = value->GetInt()) return *number;
  // Member has already accepted the value as a number, so this covers a number GetInt gives no
  // result for; the line then reads "is number, not a 32-bit integer".
  WarnWrongType(key, *value, "a 32-bit integer");
  return 0;
}

int64_t PayloadReader::Int64(std::string_view key) const {
  const ::Engine::JsonValue* value = Member(key, ::Engine::JsonKind::Number);
  if (!value) return 0;
  if (std::optional<int64_t> number = value->GetInt64()) return *number;
  WarnWrongType(key, *value, "a 64-bit integer");
  return 0;
}

float PayloadReader::Float(std::string_view key) const {
  const ::Engine::JsonValue* value = Member(key, ::Engine::JsonKind::Number);
  return value ? value->AsFloat() : 0.0f;
}

bool PayloadReader::Bool(std::string_view key) const {
  const ::Engine::JsonValue* value = Member(key, ::Engine::JsonKind::Bool);
  return value && value->AsBool();
}

std::optional<JObject> PayloadReader::Object(std::string_view key) const {
  const ::Engine::JsonValue* value = Member(key, ::Engine::JsonKind::Object);
  if (!value) return std::nullopt;
  return JObject(*value);
}

// Skips Member on purpose of kind: whatever JSON type stands there is returned as a copy, without
// a warning.
std::optional<::Engine::JsonValue> PayloadReader::Value(std::string_view key) const {
  const ::Engine::JsonValue* value = json.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  return *value;
}

// The pointer leads into the payload and is valid only as long as that is. An empty array gives a
// non-null pointer, so callers can tell it from a missing one.
const ::Engine::JsonArray* PayloadReader::Array(std::string_view key) const {
  const ::Engine::JsonValue* value = Member(key, ::Engine::JsonKind::Array);
  return value ? &value->Items() : nullptr;
}

std::vector<std::string> PayloadReader::Strings(std::string_view key) const {
  return OptionalStrings(key).value_or(std::vector<std::string>());
}

std::optional<std::vector<std::string>> PayloadReader::OptionalStrings(std::string_view key) const {
  const ::Engine::JsonArray* array = Array(key);
  if (!array) return std::nullopt;
  std::vector<std::string> strings;
  strings.reserve(array->size());
  // Skipped items leave no gap: ["a", 5, "b"] gives "a", "b" and one warning for the key with "[]"
  // added, so positions may differ from the payload's. If every item is skipped, the result is an
  // empty list, not none.
  for (const ::Engine::JsonValue& item : *array) {
    if (item.IsString()) strings.push_back(item.AsString());
    else WarnWrongType(std::string(key) + "[]", item, "string");
  }
  return strings;
}

// Unlike OptionalStrings, an absent field and an empty array both give an empty list here.
std::vector<float> PayloadReader::Floats(std::string_view key) const {
  std::vector<float> numbers;
  if (const ::Engine::JsonArray* array = Array(key)) {
    for (const ::Engine::JsonValue& item : *array) {
      if (item.IsNumber()) numbers.push_back(item.AsFloat());
      else WarnWrongType(std::string(key) + "[]", item, "number");
    }
  }
  return numbers;
}

}  // namespace TarvoskCloud
