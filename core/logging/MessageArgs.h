#pragma once
// The arguments of a formatted log entry, built on the caller's stack: a
// composite format ("{0}", "{1:N0}", "{{") with up to three single argument
// slots or an argument array. Nothing is converted to text until
// GetMessage, which only runs for an output that takes the entry.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/utility/ValueText.h"

namespace Orvandel {

// One argument, by reference: the referenced value must outlive the call.
class MessageArg {
 public:
  MessageArg() = default;
  template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, MessageArg>)
  MessageArg(const T& value) : object_(&value), text_(&Text<T>) {}

  bool IsEmpty() const { return text_ == nullptr; }
  // The argument's text under a format specifier ("" for its plain text).
  std::string ToText(std::string_view format) const { return text_ ? text_(object_, format) : std::string(); }

 private:
  template <class T>
  static std::string Text(const void* object, std::string_view format);

  const void* object_ = nullptr;
  std::string (*text_)(const void*, std::string_view) = nullptr;
};

// Number text under the .NET standard and simple custom formats ("D2", "N0",
// "F1", "X4", "0.##", "#,0"); other specifiers give the general text.
// `byteSize` is the width of the original integer (hexadecimal shows its two's complement).
std::string FormatInteger(int64_t value, std::string_view format, int byteSize = 8);
std::string FormatUnsigned(uint64_t value, std::string_view format);
std::string FormatFloating(double value, bool single, std::string_view format);

// Composite formatting. Placeholders without a matching argument, and
// unbalanced braces, are kept as they stand.
std::string FormatComposite(std::string_view format, std::span<const MessageArg> args);

struct MessageArgs {
  static constexpr int16_t ArrayCount = 32767;

  std::string_view format;
  MessageArg first;
  MessageArg second;
  MessageArg third;
  int16_t argsCount = 0;
  std::span<const MessageArg> parameters;

  MessageArgs() = default;
  explicit MessageArgs(std::string_view f) : format(f) {}
  MessageArgs(std::string_view f, MessageArg a) : format(f), first(a), argsCount(1) {}
  MessageArgs(std::string_view f, MessageArg a, MessageArg b) : format(f), first(a), second(b), argsCount(2) {}
  MessageArgs(std::string_view f, MessageArg a, MessageArg b, MessageArg c)
      : format(f), first(a), second(b), third(c), argsCount(3) {}
  MessageArgs(std::string_view f, std::span<const MessageArg> array)
      : format(f), argsCount(ArrayCount), parameters(array) {}

  std::string GetMessage() const;
};

template <class T>
std::string MessageArg::Text(const void* object, std::string_view format) {
  const T& value = *static_cast<const T*>(object);
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_integral_v<U> && !std::is_same_v<U, bool> && !std::is_same_v<U, char> &&
                !std::is_same_v<U, char16_t>) {
    if constexpr (std::is_signed_v<U>) return FormatInteger(static_cast<int64_t>(value), format, sizeof(U));
    else return FormatUnsigned(static_cast<uint64_t>(value), format);
  } else if constexpr (std::is_floating_point_v<U>) {
    return FormatFloating(static_cast<double>(value), std::is_same_v<U, float>, format);
  } else {
    return ValueToText(value);
  }
}

}  // namespace Orvandel
