#include "engine/text/Utf8.h"

namespace Engine {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Bytes of the sequence at `pos`: the whole sequence, or its maximal
// ill-formed subpart. Sets `cp` to the code point or Replacement.
size_t Step(std::string_view text, size_t pos, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t length = 0;
  // Bounds of the second byte, which rule out overlong forms, surrogates and
  // values above U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    cp = Utf8::Replacement;
    return 1;
  }
  for (size_t k = 1; k < length; ++k) {
    const size_t i = pos + k;
    const bool fits = i < text.size() && (k == 1 ? static_cast<unsigned char>(text[i]) >= low &&
                                                       static_cast<unsigned char>(text[i]) <= high
                                                 : IsContinuation(static_cast<unsigned char>(text[i])));
    if (!fits) {
      cp = Utf8::Replacement;
      return k;  // the offending byte starts the next sequence
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return length;
}

// Byte offset of the code point numbered `count` (or the end).
size_t OffsetOf(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t k = 0; k < count && i < text.size(); ++k) Utf8::Decode(text, i);
  return i;
}

}  // namespace

char32_t Utf8::DecodeSequence(std::string_view text, size_t& pos) {
  char32_t cp;
  pos += Step(text, pos, cp);
  return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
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
  for (size_t pos = 0; pos < text.size();) {
    const size_t before = pos;
    // A genuine U+FFFD is the whole sequence EF BF BD; a replaced subpart
    // starting with EF is shorter, one of three bytes starts with F0 to F4.
    if (Decode(text, pos) == Replacement && (pos - before != 3 || text[before] != '\xEF')) return false;
  }
  return true;
}

std::string Utf8::Sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const size_t before = pos;
    const char32_t cp = Decode(text, pos);
    if (cp == Replacement) Append(out, cp);
    else out.append(text.substr(before, pos - before));
  }
  return out;
}

void Utf8::SanitizeInPlace(std::string& text) {
  if (!IsValid(text)) text = Sanitize(text);
}

size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); Utf8::Decode(text, i)) ++count;
  return count;
}

std::string_view TruncateToCodePoints(std::string_view text, size_t maxCodePoints) {
  return text.substr(0, OffsetOf(text, maxCodePoints));
}

std::string_view SubstringCodePoints(std::string_view text, size_t start, size_t count) {
  const std::string_view rest = text.substr(OffsetOf(text, start));
  return rest.substr(0, OffsetOf(rest, count));
}

}  // namespace Engine
