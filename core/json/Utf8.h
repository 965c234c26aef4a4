#pragma once
// UTF-8 walking for the JSON text layer. Text reaches us as bytes that may be
// broken (truncated downloads, damaged saves); every broken sequence reads as
// U+FFFD, one replacement per maximal ill-formed subpart, so nothing built
// from it is ever invalid UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace Orvandel::Serialization::Json {

class Utf8 {
 public:
  static constexpr char32_t ReplacementCharacter = 0xFFFD;

  // Decodes the code point at `pos` and moves `pos` past it. `pos` must be
  // below text.size().
  static char32_t DecodeNext(std::string_view text, size_t& pos);

  static void Append(std::string& out, char32_t codePoint);

  static bool IsValid(std::string_view text);

  // The text with every ill-formed sequence replaced by U+FFFD.
  static std::string Sanitize(std::string_view text);
  // Like Sanitize, but leaves `text` untouched when it is valid already.
  static void SanitizeInPlace(std::string& text);
};

}  // namespace Orvandel::Serialization::Json
