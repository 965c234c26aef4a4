#include "engine/text/Utf8.h"

namespace Engine {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence at `i`, or 0 when the bytes there are
// not one.
size_t WellFormedLength(std::string_view text, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = b(i);
  const size_t left = text.size() - i;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return left >= 2 && IsContinuation(b(i + 1)) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (left < 3 || !IsContinuation(b(i + 1)) || !IsContinuation(b(i + 2))) return 0;
    if (c == 0xE0 && b(i + 1) < 0xA0) return 0;  // overlong
    if (c == 0xED && b(i + 1) > 0x9F) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (left < 4 || !IsContinuation(b(i + 1)) || !IsContinuation(b(i + 2)) || !IsContinuation(b(i + 3))) return 0;
    if (c == 0xF0 && b(i + 1) < 0x90) return 0;  // overlong
    if (c == 0xF4 && b(i + 1) > 0x8F) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

size_t StepLength(std::string_view text, size_t i) {
  const size_t n = WellFormedLength(text, i);
  return n == 0 ? 1 : n;
}

// Byte offset of the code point numbered `count` (or the end).
size_t OffsetOf(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t k = 0; k < count && i < text.size(); ++k) i += StepLength(text, i);
  return i;
}

}  // namespace

size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += StepLength(text, i)) ++count;
  return count;
}

std::string_view TruncateToCodePoints(std::string_view text, size_t maxCodePoints) {
  return text.substr(0, OffsetOf(text, maxCodePoints));
}

std::string_view SubstringCodePoints(std::string_view text, size_t start, size_t count) {
  const size_t from = OffsetOf(text, start);
  const std::string_view rest = text.substr(from);
  return rest.substr(0, OffsetOf(rest, count));
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = WellFormedLength(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace Engine
