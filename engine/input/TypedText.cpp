/*
 * Edits UTF-8 strings by stepping over them with Utf8::Decode, one code point at a time. Apply
 * handles a frame's characters in order, using RemoveLast for backspaces.
 */
#include "engine/input/TypedText.h"

#include "engine/text/Utf8.h"

namespace Engine {
namespace {
// Length in bytes of the code point (or broken piece) that starts at text[i].
size_t CodePointLength(std::string_view text, size_t i) {
  size_t next = i;
  // Decode moves next past what it read; the loops below need that to be at least one byte.
  Utf8::Decode(text, next);
  return next - i;
}
}  // namespace

size_t TypedText::CodePointCount(std::string_view text) { return Engine::CodePointCount(text); }

std::string TypedText::Truncate(std::string_view text, size_t maxCodePoints) {
  return std::string(TruncateToCodePoints(text, maxCodePoints));
}

std::string TypedText::RemoveLast(std::string_view text) {
  size_t last = 0;
  // For "aé" (3 bytes) last goes 0, then 1, leaving "a".
  for (size_t i = 0; i < text.size(); i += CodePointLength(text, i)) last = i;
  return std::string(text.substr(0, last));
}

std::string TypedText::First(std::string_view text) {
  if (text.empty()) return {};
  return std::string(text.substr(0, CodePointLength(text, 0)));
}
bool TypedText::Apply(std::string& text, std::string_view typed, size_t maxCodePoints, bool keepNewlines) {
  bool returned = false;
  // Counted once, then kept in step with each edit to avoid recounting.
  size_t length = CodePointCount(text);
  for (size_t i = 0; i < typed.size();) {
    const size_t n = CodePointLength(typed, i);
    const std::string_view ch = typed.substr(i, n);
    i += n;
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    if (c == '\b') {
      if (!text.empty()) {
        text = RemoveLast(text);
        --length;
      }
      continue;
    }
    if (c == '\n' || c == '\r') {
      if (!keepNewlines) {
        returned = true;
        continue;
      }
    } else if (c < 0x20 || c == 0x7F) {
      continue;
    }
    // Skips only this character, as a later backspace can make room: limit 3, "abc" and typed
    // "d\be" give "abe".
    if (maxCodePoints != 0 && length >= maxCodePoints) continue;
    text.append(ch);
    ++length;
  }
  return returned;
}

}  // namespace Engine
