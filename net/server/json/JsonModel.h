#pragma once
// How one reply model meets JSON: its members in binding order, each with
// its keys. A key may be a path into nested objects ("HC/G/is"); a member
// with several keys accepts any of them and is written under its last; a
// write-only member (a setter) is read but never written. Each model states
// this once, beside its declaration, in a descriptor built with
// JsonModelBuilder (JsonSerializer.h) and found through
//   const JsonModel& DescribeJson(std::type_identity<Model>);
// in the model's namespace.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

namespace OPLUX {

// A payload that does not fit its model; the whole binding fails.
class JsonBindingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonMemberBinding {
  std::string member;
  std::string typeName;
  std::vector<std::string> keys;
  // Converts the JSON value to the member's type and assigns it to the
  // instance; throws JsonBindingError when it does not fit.
  std::function<void(void* instance, const ::Engine::JsonValue& value)> read;
  // The member's value as JSON; empty for a write-only member.
  std::function<::Engine::JsonValue(const void* instance)> write;
};

struct JsonModel {
  std::string typeName;
  std::vector<JsonMemberBinding> members;

  // Fills the instance from a JSON object by the members' keys; members the
  // object lacks keep their values. An object member that no key names is
  // an error line, not a failure.
  void Read(void* instance, const ::Engine::JsonValue& object) const;
  // One member per readable member, named by its last key.
  ::Engine::JsonValue Write(const void* instance) const;
};

}  // namespace OPLUX
