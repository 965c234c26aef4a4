/*
 * Reorders text one line at a time for left-to-right drawing. ToVisualOrder cuts the text at its
 * line breaks and hands each line to VisualLine, which joins the letters through Shape and then
 * lets ICU reorder the result. The joining comes first because it depends on a letter's neighbours
 * in logical order. A line that fails comes back as nullopt, so an error affects that line and not
 * the rest of the text.
 */
#include "engine/text/BidiText.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>
#include <unicode/utf8.h>

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
namespace {

struct BidiCloser {
  void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

std::optional<std::vector<UChar>> Shape(const UChar* text, int32_t length) {
  const uint32_t options = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
  std::vector<UChar> shaped(static_cast<size_t>(length) + 1);
  UErrorCode status = U_ZERO_ERROR;
  int32_t n = u_shapeArabic(text, length, shaped.data(), static_cast<int32_t>(shaped.size()), options, &status);
  // On overflow ICU returns the length it needs, which sizes the second try. The status has to be
  // cleared first, as ICU calls do nothing when handed an error.
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    shaped.resize(static_cast<size_t>(n) + 1);
    status = U_ZERO_ERROR;
    n = u_shapeArabic(text, length, shaped.data(), static_cast<int32_t>(shaped.size()), options, &status);
  }
  if (U_FAILURE(status)) return std::nullopt;
  // Lam and alef can merge into one character, so the result can be shorter than the input; n is
  // its real length.
  shaped.resize(static_cast<size_t>(n));
  return shaped;
}

std::optional<icu::UnicodeString> VisualLine(const icu::UnicodeString& line, TextDirection direction) {
  if (line.isEmpty()) return line;
  auto shaped = Shape(line.getBuffer(), line.length());
  if (!shaped) return std::nullopt;
  const int32_t length = static_cast<int32_t>(shaped->size());
  if (length == 0) return icu::UnicodeString();

  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_openSized(length, 0, &status));
  if (U_FAILURE(status) || !bidi) return std::nullopt;
  // Level 0 is a left-to-right paragraph and level 1 a right-to-left one; UBIDI_DEFAULT_LTR makes
  // ICU take the level from the line's first strong letter.
  const UBiDiLevel level = direction == TextDirection::LeftToRight   ? UBiDiLevel{0}
                           : direction == TextDirection::RightToLeft ? UBiDiLevel{1}
                                                                     : UBiDiLevel{UBIDI_DEFAULT_LTR};
  // ICU keeps a pointer to this text instead of a copy, so shaped must stay unchanged until the
  // reordering is written.
  ubidi_setPara(bidi.get(), shaped->data(), length, level, nullptr, &status);
  if (U_FAILURE(status)) return std::nullopt;

  std::vector<UChar> visual(static_cast<size_t>(length) * 2 + 1);
  const uint16_t options = UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS;
  int32_t n = ubidi_writeReordered(bidi.get(), visual.data(), static_cast<int32_t>(visual.size()), options, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    visual.resize(static_cast<size_t>(n) + 1);
    status = U_ZERO_ERROR;
    n = ubidi_writeReordered(bidi.get(), visual.data(), static_cast<int32_t>(visual.size()), options, &status);
  }
  if (U_FAILURE(status)) return std::nullopt;
  return icu::UnicodeString(visual.data(), n);
}

}  // namespace

std::string ToVisualOrder(std::string_view logical, TextDirection direction) {
  // A forced right-to-left text is processed even without such letters, because its punctuation
  // moves: "abc!" becomes "!abc".
  if (direction != TextDirection::RightToLeft && !ContainsRightToLeft(logical)) return std::string(logical);
  std::string out;
  out.reserve(logical.size());
  size_t start = 0;
  while (true) {
    const size_t end = logical.find('\n', start);
    std::string_view part = logical.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // A "\r\n" break keeps its "\r" at the end of the line.
    const bool carriageReturn = !part.empty() && part.back() == '\r';
    if (carriageReturn) part.remove_suffix(1);
    const icu::UnicodeString line =
        icu::UnicodeString::fromUTF8(icu::StringPiece(part.data(), static_cast<int32_t>(part.size())));
    auto visual = VisualLine(line, direction);
    // Should ICU refuse a line, show it as written rather than lose it.
    if (visual) visual->toUTF8String(out);
    else out += part;
    if (carriageReturn) out += '\r';
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

bool ContainsRightToLeft(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    // U8_NEXT gives a negative value for malformed bytes, which are passed over. Arabic-Indic
    // digits have a direction class of their own, so a text of these digits alone gives false.
    if (c < 0) continue;
    const UCharDirection d = u_charDirection(c);
    if (d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC) return true;
  }
  return false;
}

}  // namespace Engine
