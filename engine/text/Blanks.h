#pragma once
// ASCII blanks: space, tab, line feed, vertical tab, form feed and carriage
// return, the set the invariant culture trims from numbers and names.

#include <string_view>

namespace Engine {

constexpr bool IsAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The Unicode White_Space characters, the set .NET's char.IsWhiteSpace
// tests: the ASCII blanks, U+0085, no-break and ideographic spaces, the
// typographic spaces and the line and paragraph separators.
constexpr bool IsWhiteSpace(char32_t c) {
  if (c < 0x80) return IsAsciiBlank(static_cast<char>(c));
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsAsciiBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace Engine
