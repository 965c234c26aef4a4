#pragma once
// UTF-8 decoding and encoding for the JSON reader and writer. Decoding is
// strict (no overlong forms, no encoded surrogates, nothing past U+10FFFF):
// a bad sequence reads as one U+FFFD and the reader moves on by one byte.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Utf8 {
 public:
  static constexpr uint32_t Replacement = 0xFFFD;

  // The code point at text[pos], advancing pos past it (at least one byte).
  static uint32_t Decode(std::string_view text, size_t& pos);
  static void Append(std::string& out, uint32_t codePoint);
};

}  // namespace Engine
