#include "engine/text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// What a lead byte starts: the sequence's length (0 for a byte that starts
// none) and the bounds of its second byte, which rule out overlong forms,
// surrogates and values above U+10FFFF.
struct Lead {
  size_t length;
  unsigned char low, high;
};
[[gnu::always_inline]] inline Lead LeadOf(unsigned char b0) {
  if (b0 >= 0xC2 && b0 <= 0xDF) return {2, 0x80, 0xBF};
  if (b0 >= 0xE0 && b0 <= 0xEF) return {3, static_cast<unsigned char>(b0 == 0xE0 ? 0xA0 : 0x80),
                                        static_cast<unsigned char>(b0 == 0xED ? 0x9F : 0xBF)};
  if (b0 >= 0xF0 && b0 <= 0xF4) return {4, static_cast<unsigned char>(b0 == 0xF0 ? 0x90 : 0x80),
                                        static_cast<unsigned char>(b0 == 0xF4 ? 0x8F : 0xBF)};
  return {0, 0, 0};
}

bool Fits(const Lead& lead, size_t k, unsigned char b) {
  return k == 1 ? b >= lead.low && b <= lead.high : IsContinuation(b);
}

// Bytes of the sequence at `pos`: the whole sequence, or its maximal
// ill-formed subpart. Sets `cp` to the code point or Replacement.
size_t Step(std::string_view text, size_t pos, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  const Lead lead = LeadOf(b0);
  if (lead.length == 0) {
    cp = Utf8::Replacement;
    return 1;
  }
  cp = b0 & (0x7F >> lead.length);
  for (size_t k = 1; k < lead.length; ++k) {
    const size_t i = pos + k;
    if (i >= text.size() || !Fits(lead, k, static_cast<unsigned char>(text[i]))) {
      cp = Utf8::Replacement;
      return k;  // the offending byte starts the next sequence
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return lead.length;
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
  // Well-formed means no sequence decodes to a replacement (a genuine U+FFFD
  // is well-formed): the same lead and second-byte rules as Step, without
  // building code points, and ASCII runs eight bytes at a time, since long
  // texts are checked whole.
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t pos = 0;
  while (pos < n) {
    const unsigned char b0 = bytes[pos];
    if (b0 < 0x80) {
      ++pos;
      for (uint64_t word; pos + 8 <= n; pos += 8) {
        std::memcpy(&word, bytes + pos, 8);
        if (word & 0x8080808080808080ull) break;
      }
      continue;
    }
    if (b0 < 0xE0) {  // a two-byte lead, or no lead at all
      if (b0 < 0xC2 || n - pos < 2 || !IsContinuation(bytes[pos + 1])) return false;
      pos += 2;
      continue;
    }
    const Lead lead = LeadOf(b0);
    if (lead.length == 0 || n - pos < lead.length) return false;
    for (size_t k = 1; k < lead.length; ++k)
      if (!Fits(lead, k, bytes[pos + k])) return false;
    pos += lead.length;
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
