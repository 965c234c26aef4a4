#pragma once
// A channel payload: one JSON object whose members keep the order they were
// added in and whose numbers keep their text, so what a module builds is
// what goes on the wire. Typed reads go through ToObject<T>: T = JObject
// gives the payload itself, any other T reads it with its
// `static T FromJson(const Engine::JsonValue&)`, missing members left at
// their empty values.

#include <map>
#include <type_traits>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace TarvoskCloud {

class JObject {
 public:
  JObject() : container(::Engine::JsonValue::MakeObject()) {}
  // A value that is no object is kept as the empty object.
  explicit JObject(::Engine::JsonValue tree);
  explicit JObject(const std::map<std::string, std::string>& dictionary);

  std::string ToString() const { return container.ToJson(); }
  // The JSON text with the values of secrets ("auth", "sessid",
  // "session_id", at any depth) written as "***": the form for log lines.
  std::string ToLogString() const { return LogText(container); }
  static std::string LogText(const ::Engine::JsonValue& value);
  // A raw frame for a log line: its secrets masked wherever they stand, and
  // only its length when it is no JSON (it could not be masked).
  static std::string FrameLogText(std::string_view frame);
  static bool HoldsSecret(const ::Engine::JsonValue& value);
  static ::Engine::JsonValue Masked(::Engine::JsonValue value);

  template <class T>
  T ToObject() const {
    if constexpr (std::is_same_v<T, JObject>) return *this;
    else return T::FromJson(container);
  }

  const ::Engine::JsonValue& Serialize() const { return container; }
  void Deserialize(::Engine::JsonValue tree) { *this = JObject(std::move(tree)); }

  ::Engine::JsonValue container;
};

}  // namespace TarvoskCloud
