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
  MessageArg(const T& value) : object_(&value), append_(&Append<T>) {}

  bool IsEmpty() const { return append_ == nullptr; }
  // The argument's text under a format specifier ("" for its plain text).
  std::string ToText(std::string_view format) const {
    std::string out;
    AppendTo(out, format);
    return out;
  }
  // The same text, added to the end of `out` (text arguments without a copy
  // of their own).
  void AppendTo(std::string& out, std::string_view format) const {
    if (append_) append_(object_, format, out);
  }

 private:
  template <class T>
  static void Append(const void* object, std::string_view format, std::string& out);

  const void* object_ = nullptr;
  void (*append_)(const void*, std::string_view, std::string&) = nullptr;
};

// Composite formatting. Placeholders without a matching argument, and
// unbalanced braces, are kept as they stand.
std::string FormatComposite(std::string_view format, std::span<const MessageArg> args);
void AppendComposite(std::string& out, std::string_view format, std::span<const MessageArg> args);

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
  void AppendMessage(std::string& out) const;
};

template <class T>
void MessageArg::Append(const void* object, std::string_view format, std::string& out) {
  const T& value = *static_cast<const T*>(object);
  using U = std::remove_cvref_t<T>;
  // Numbers take the engine's formats; a format it rejects logs the plain number.
  if constexpr (std::is_integral_v<U> && !std::is_same_v<U, bool> && !std::is_same_v<U, char> &&
                !std::is_same_v<U, char16_t>) {
    out += Engine::FormatNumberLenient(value, format);
  } else if constexpr (std::is_same_v<U, float>) {
    out += Engine::FormatNumberLenient(value, format);
  } else if constexpr (std::is_floating_point_v<U>) {
    out += Engine::FormatNumberLenient(static_cast<double>(value), format);
  } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
    if (value) out += value;
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    out += std::string_view(value);
  } else {
    out += ValueToText(value);
  }
}

}  // namespace Orvandel
