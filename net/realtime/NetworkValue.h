#pragma once
// A loosely typed value of the real-time layer: what a game message, a
// remote call or a custom property carries. The alternatives stand in the
// order of the layer's value tags (text 0 … character 7), then "none" as
// tag 8 and a value of a custom type registered with the kit as tag 9, so a
// value's index is its tag on the relay's wire (relay/README.md). The
// layer's own message byte form knows tags 0 to 7 only.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Orvandel::Networking {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quaternion&) const = default;
};

// A value of a custom type: its type code and the payload its writer made.
struct CustomValue {
  uint8_t typeCode = 0;
  std::string payload;
  bool operator==(const CustomValue&) const = default;
};

using NetworkValue = std::variant<std::string, int32_t, ::Engine::Vector3, bool, Quaternion, ::Engine::Vector2, float,
                                  char16_t, std::monostate, CustomValue>;

inline constexpr uint8_t NoneTag = 8;
inline constexpr uint8_t CustomTag = 9;
static_assert(std::variant_size_v<NetworkValue> == CustomTag + 1, "one alternative per value tag");

// The value "none" (no value given).
inline NetworkValue NoValue() { return NetworkValue(std::in_place_index<NoneTag>); }
inline bool IsNone(const NetworkValue& value) { return value.index() == NoneTag; }

inline std::optional<int32_t> IntOf(const NetworkValue& value) {
  if (const int32_t* i = std::get_if<int32_t>(&value)) return *i;
  return std::nullopt;
}
// The text a value holds; empty for any other kind.
inline std::string TextOf(const NetworkValue& value) {
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  return {};
}

}  // namespace Orvandel::Networking
