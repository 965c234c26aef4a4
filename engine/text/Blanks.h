#pragma once
// ASCII blanks: space, tab, line feed, vertical tab, form feed and carriage
// return, the set the invariant culture trims from numbers and names.

#include <string_view>

namespace Engine {

constexpr bool IsAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsAsciiBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace Engine
