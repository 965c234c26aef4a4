/*
 * Decodes, encodes, checks and repairs UTF-8 one code point at a time. The decoder is the single
 * judge of what is well formed: the validity check and the repair both walk the text through it,
 * so they agree on where a broken sequence ends. ASCII bytes skip the decoder in both walks
 * because they need no check. The decoder moves the position by at least one byte on each call,
 * which is what ends those loops.
 */
#include "core/json/Utf8.h"

namespace Orvandel::Serialization::Json {

namespace {
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

// The lead byte sets the length and the first payload bits, then each continuation byte adds six
// more. For E2 82 AC the value goes 0x2, 0x82, 0x20AC. Reading text[pos] comes before any bounds
// check, hence the precondition on pos.
char32_t Utf8::DecodeNext(std::string_view text, size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  size_t length = 0;
  char32_t cp = 0;
  // Bounds of the second byte, which rule out overlong forms, surrogates and
  // values above U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0F;
    // The second byte's range is narrowed for four lead bytes: E0 and F0 would otherwise admit
    // overlong forms, ED the surrogates from U+D800, and F4 values past U+10FFFF.
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    // Stray continuation bytes (80 to BF), C0 and C1, and F5 upwards cannot start a sequence, so
    // each is replaced on its own.
    ++pos;
    return ReplacementCharacter;
  }
  size_t i = pos + 1;
  for (size_t k = 1; k < length; ++k, ++i) {
    // The text ends inside a sequence: the bytes read so far become one replacement and pos lands
    // on text.size().
    if (i >= text.size()) {
      pos = i;
      return ReplacementCharacter;
    }
    const auto b = static_cast<unsigned char>(text[i]);
    // Only the second byte has special bounds. In E0 80 the 80 is below A0, so E0 is replaced
    // alone and 80 is then read again as a stray byte, giving two replacements.
    const bool fits = k == 1 ? (b >= low && b <= high) : IsContinuation(b);
    if (!fits) {
      pos = i;  // the offending byte starts the next sequence
      return ReplacementCharacter;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos = i;
  return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
  // Surrogates and values above U+10FFFF have no UTF-8 form; replacing them first keeps the four
  // branches below free of invalid output.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = ReplacementCharacter;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool Utf8::IsValid(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const size_t before = pos;
    const char32_t cp = DecodeNext(text, pos);
    // The decoder returns U+FFFD both for an error and for a real U+FFFD in the text, so the bytes
    // consumed must tell them apart. Length alone is not enough: a cut-off F0 90 80 also consumes
    // three bytes, but does not start with EF. A broken sequence that starts with EF consumes at
    // most two.
    if (cp == ReplacementCharacter) {
      // A genuine U+FFFD is three bytes EF BF BD.
      if (pos - before != 3 || static_cast<unsigned char>(text[before]) != 0xEF) return false;
    }
  }
  return true;
}

std::string Utf8::Sanitize(std::string_view text) {
  std::string out;
  // A first estimate, not a limit: one bad byte grows into the three bytes of U+FFFD.
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++pos;
      continue;
    }
    Append(out, DecodeNext(text, pos));
  }
  return out;
}

void Utf8::SanitizeInPlace(std::string& text) {
  if (!IsValid(text)) text = Sanitize(text);
}

}  // namespace Orvandel::Serialization::Json
