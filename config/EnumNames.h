#pragma once
// Member names of the game's enumerations, for the places that need a value's
// name as text (clip and resource names, analytics, logs). Each enumeration
// that needs them specialises EnumNames beside its declaration with every
// member in declaration order; C++ has no reflection to find them.

#include <string_view>

namespace Quenthal {

template <class T>
struct EnumEntry {
  T value;
  std::string_view name;
};

// Specialised with `static constexpr std::array<EnumEntry<T>, N> entries`.
template <class T>
struct EnumNames;

// The member name of a value; empty for a value that is no member.
template <class T>
constexpr std::string_view EnumName(T value) {
  for (const auto& entry : EnumNames<T>::entries)
    if (entry.value == value) return entry.name;
  return {};
}

}  // namespace Quenthal
