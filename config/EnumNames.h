#pragma once
// Member names of the game's enumerations, for the places that need a value's
// name as text (clip and resource names, analytics, logs). Each enumeration
// that needs them specialises EnumNames beside its declaration with every
// member in declaration order; C++ has no reflection to find them.
//
// A table is built with EnumTable, which refuses to compile a table that
// does not cover its enumeration: the entries run in ascending value order
// from First to Last with no value left out (or, for an enumeration with
// gaps in its values, are exactly its declared number of members), each
// with a name. The table's size comes from its list, so none is written by
// hand.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Quenthal {

template <class T>
struct EnumEntry {
  T value;
  std::string_view name;
};

// Specialised with `static constexpr std::array<EnumEntry<T>, N> entries`,
// built by EnumTable.
template <class T>
struct EnumNames;

namespace detail {
// Not constexpr: reaching it while EnumTable is evaluated stops the build,
// naming the fault.
inline void EnumTableDoesNotCoverItsEnum() {}

template <class T, std::size_t N>
constexpr bool CoversEnum(const EnumEntry<T> (&entries)[N], T first, T last, std::size_t members) {
  using U = std::underlying_type_t<T>;
  if (N == 0 || entries[0].value != first || entries[N - 1].value != last) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (entries[i].name.empty()) return false;
    if (i > 0 && static_cast<U>(entries[i].value) <= static_cast<U>(entries[i - 1].value)) return false;
  }
  if (members != 0) return N == members;
  // Dense: the values first..last, one entry each.
  return static_cast<std::size_t>(static_cast<U>(last) - static_cast<U>(first)) + 1 == N;
}
}  // namespace detail

// The table of an enumeration whose values run without gaps from First
// (the value 0 unless given) to Last, its last member.
template <auto Last, auto First = decltype(Last){}, std::size_t N>
consteval std::array<EnumEntry<decltype(Last)>, N> EnumTable(const EnumEntry<decltype(Last)> (&entries)[N]) {
  static_assert(std::is_enum_v<decltype(Last)>);
  if (!detail::CoversEnum(entries, static_cast<decltype(Last)>(First), Last, 0))
    detail::EnumTableDoesNotCoverItsEnum();
  std::array<EnumEntry<decltype(Last)>, N> table{};
  for (std::size_t i = 0; i < N; ++i) table[i] = entries[i];
  return table;
}

// The table of an enumeration with gaps in its values: Members is the count
// declared beside the enumeration, First and Last its first and last members.
template <auto First, auto Last, std::size_t Members, std::size_t N>
consteval std::array<EnumEntry<decltype(Last)>, N> SparseEnumTable(const EnumEntry<decltype(Last)> (&entries)[N]) {
  static_assert(std::is_enum_v<decltype(Last)> && std::is_same_v<decltype(First), decltype(Last)>);
  if (!detail::CoversEnum(entries, First, Last, Members)) detail::EnumTableDoesNotCoverItsEnum();
  std::array<EnumEntry<decltype(Last)>, N> table{};
  for (std::size_t i = 0; i < N; ++i) table[i] = entries[i];
  return table;
}

// The member name of a value; empty for a value that is no member.
template <class T>
constexpr std::string_view EnumName(T value) {
  for (const auto& entry : EnumNames<T>::entries)
    if (entry.value == value) return entry.name;
  return {};
}

// The member of a name; none for a name that is no member.
template <class T>
constexpr std::optional<T> EnumByName(std::string_view name) {
  for (const auto& entry : EnumNames<T>::entries)
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

}  // namespace Quenthal
