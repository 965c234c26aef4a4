#pragma once
// The one UTF-8 decoder and encoder. Decoding is strict (no overlong forms,
// no encoded surrogates, nothing past U+10FFFF) and replaces by one rule:
// one U+FFFD per maximal ill-formed subpart, as Unicode recommends. A
// subpart is the longest start of a well-formed sequence that the bytes
// offer, or else one byte: so F0 9F 98 (a cut emoji) reads as one U+FFFD,
// while C0 AF (an overlong lead) and ED A0 80 (a surrogate) read as one per
// byte. Counting and cutting go by the same steps, so a text never splits
// inside a code point and a broken piece counts as one character.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class Utf8 {
 public:
  static constexpr char32_t Replacement = 0xFFFD;

  // The code point at text[pos], moving pos past it: past the whole sequence,
  // or past the maximal ill-formed subpart for a Replacement. pos must be
  // below text.size().
  static char32_t Decode(std::string_view text, size_t& pos) {
    // Inline for the common case: an ASCII byte is its own code point, and
    // layout decodes every character of a label several times a change.
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80) {
      ++pos;
      return b0;
    }
    return DecodeSequence(text, pos);
  }
  // A surrogate or a value past U+10FFFF is written as Replacement.
  static void Append(std::string& out, char32_t codePoint);

  static bool IsValid(std::string_view text);
  // The text with every maximal ill-formed subpart replaced by U+FFFD.
  static std::string Sanitize(std::string_view text);
  // Like Sanitize, but leaves `text` untouched when it is valid already.
  static void SanitizeInPlace(std::string& text);

 private:
  // Decode past its first byte's test.
  static char32_t DecodeSequence(std::string_view text, size_t& pos);
};

// Number of code points in the text.
size_t CodePointCount(std::string_view text);
// The first `maxCodePoints` code points of the text (all of it when shorter).
std::string_view TruncateToCodePoints(std::string_view text, size_t maxCodePoints);
// The code points from `start`, at most `count` of them.
std::string_view SubstringCodePoints(std::string_view text, size_t start, size_t count);
// Whether the bytes are well-formed UTF-8.
inline bool IsValidUtf8(std::string_view text) { return Utf8::IsValid(text); }

}  // namespace Engine
