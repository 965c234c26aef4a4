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

#include "core/reflection/ValueText.h"
#include "engine/text/NumberFormat.h"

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
  // Numbers take the engine's formats; a format it rejects logs the plain number.
  if constexpr (std::is_integral_v<U> && !std::is_same_v<U, bool> && !std::is_same_v<U, char> &&
                !std::is_same_v<U, char16_t>) {
    return Engine::FormatNumberLenient(value, format);
  } else if constexpr (std::is_same_v<U, float>) {
    return Engine::FormatNumberLenient(value, format);
  } else if constexpr (std::is_floating_point_v<U>) {
    return Engine::FormatNumberLenient(static_cast<double>(value), format);
  } else {
    return ValueToText(value);
  }
}

}  // namespace Orvandel
