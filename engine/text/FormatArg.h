#pragma once
// One argument of a composite format: nothing, a whole number (keeping its
// width and signedness, which hexadecimal output needs), a float or a double
// (each keeping its own digit count), a bool or a text.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/text/NumberCulture.h"

namespace Engine {

class FormatArg {
 public:
  using Value = std::variant<std::monostate, int32_t, int64_t, uint32_t, uint64_t, float, double, bool, std::string>;

  FormatArg() = default;
  template <typename T>
    requires std::integral<T> && (!std::same_as<T, bool>) && (!std::same_as<T, char>)
  FormatArg(T v) : value_(Widen(v)) {}
  FormatArg(bool v) : value_(v) {}
  FormatArg(char v) : value_(std::string(1, v)) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(const char* v) { if (v) value_ = std::string(v); }
  FormatArg(std::string_view v) : value_(std::string(v)) {}
  FormatArg(const std::string& v) : value_(v) {}
  FormatArg(std::string&& v) : value_(std::move(v)) {}

  const Value& Get() const { return value_; }
  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }

  // The argument's text with an item format ("N0", "0.#", ...); texts and
  // bools ignore the format, an empty argument writes nothing.
  std::string ToText(std::string_view format = {},
                     const NumberCulture& culture = NumberCulture::Invariant()) const;

 private:
  template <typename T>
  static Value Widen(T v) {
    if constexpr (std::is_signed_v<T>) {
      if constexpr (sizeof(T) <= 4) return static_cast<int32_t>(v);
      else return static_cast<int64_t>(v);
    } else {
      if constexpr (sizeof(T) <= 4) return static_cast<uint32_t>(v);
      else return static_cast<uint64_t>(v);
    }
  }

  Value value_;
};

}  // namespace Engine
