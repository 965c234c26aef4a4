#pragma once
// The text of a value as the design's ToString gives it: text as itself,
// booleans "True"/"False", numbers in the invariant culture (floats and
// doubles in their general format), enumerations by member name when the
// registry knows it, absent references "null", objects by their own ToString
// or else by their registered type name.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/reflection/TypeRegistry.h"
#include "engine/text/GeneralFormat.h"

namespace Orvandel {

// One UTF-16 unit as UTF-8 (a lone surrogate becomes U+FFFD).
std::string Utf16UnitToText(char16_t unit);

template <class T>
concept HasToStringMember = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
std::string ValueToText(const T& value) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
    return std::string(value);
  } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
    return value ? std::string(value) : std::string();
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<U, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<U, char16_t>) {
    return Utf16UnitToText(value);
  } else if constexpr (std::is_same_v<U, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_same_v<U, float>) {
    return Engine::FloatToText(value);
  } else if constexpr (std::is_floating_point_v<U>) {
    return Engine::DoubleToText(static_cast<double>(value));
  } else if constexpr (std::is_integral_v<U>) {
    return std::to_string(value);
  } else if constexpr (std::is_enum_v<U>) {
    const auto number = static_cast<int64_t>(value);
    if (const EnumMember* m = TypeRegistry::Of<U>().FindEnumMember(number)) return m->name;
    return std::to_string(number);
  } else if constexpr (std::is_null_pointer_v<U>) {
    return "null";
  } else if constexpr (detail::IsSharedPtr<U>::value) {
    if (!value) return "null";
    return ValueToText(*value);
  } else if constexpr (std::is_pointer_v<U>) {
    if (!value) return "null";
    return ValueToText(*value);
  } else if constexpr (detail::IsOptional<U>::value) {
    if (!value) return std::string();
    return ValueToText(*value);
  } else if constexpr (HasToStringMember<U>) {
    return std::string(value.ToString());
  } else if constexpr (std::is_class_v<U>) {
    return TypeRegistry::Of<U>().FullName();
  } else {
    return std::string();
  }
}

}  // namespace Orvandel
