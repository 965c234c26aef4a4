#include "core/utility/TextUtility.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>
#include <vector>

#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Utility {
namespace {

icu::Locale LocaleOf(std::string_view culture) {
  if (culture.empty()) return icu::Locale::getDefault();
  return icu::Locale::createFromName(std::string(culture).c_str());
}

std::string ToUtf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

bool IsRightToLeft(UChar32 c) {
  // The right-to-left classes, up to the end of the supplementary scripts the
  // text components know (U+10B7F).
  if (c < 0x0590 || c > 0x10B7F) return false;
  const UCharDirection d = u_charDirection(c);
  return d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC;
}

bool IsBlank(UChar32 c) { return u_isUWhiteSpace(c) != 0; }

}  // namespace

std::string TextUtility::ToUpper(std::string_view text, std::string_view culture) {
  auto s = FromUtf8(text);
  return ToUtf8(s.toUpper(LocaleOf(culture)));
}

std::string TextUtility::ToLower(std::string_view text, std::string_view culture) {
  auto s = FromUtf8(text);
  return ToUtf8(s.toLower(LocaleOf(culture)));
}

std::string TextUtility::ToTitleCase(std::string_view text, std::string_view culture) {
  auto s = FromUtf8(text);
  s.toLower(LocaleOf(culture));
  // Title-cases each word (first letter upper, the rest lower).
  s.toTitle(nullptr, icu::Locale::getDefault());
  return ToUtf8(s);
}

std::string TextUtility::ToSentenceCase(std::string_view text, char32_t delimiter, std::string_view culture) {
  if (text.empty()) return std::string(text);
  const icu::Locale locale = LocaleOf(culture);
  icu::UnicodeString s = FromUtf8(text);
  s.trim();
  if (s.isEmpty()) return std::string();
  const icu::UnicodeString delimiterText(static_cast<UChar32>(delimiter));
  const bool endsWithDelimiter = !delimiterText.isEmpty() && s.endsWith(delimiterText);

  std::vector<icu::UnicodeString> pieces;
  int32_t start = 0;
  // A delimiter that is no character splits nothing.
  while (!delimiterText.isEmpty()) {
    const int32_t at = s.indexOf(delimiterText, start);
    if (at < 0) {
      pieces.push_back(icu::UnicodeString(s, start));
      break;
    }
    pieces.push_back(icu::UnicodeString(s, start, at - start));
    start = at + delimiterText.length();
  }
  if (delimiterText.isEmpty()) pieces.push_back(s);
  if (endsWithDelimiter && !pieces.empty() && pieces.back().isEmpty()) pieces.pop_back();

  icu::UnicodeString out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const icu::UnicodeString& piece = pieces[i];
    int32_t first = 0;
    while (first < piece.length() && IsBlank(piece.char32At(first))) first = piece.moveIndex32(first, 1);
    if (first < piece.length()) {
      const int32_t afterFirst = piece.moveIndex32(first, 1);
      icu::UnicodeString head(piece, first, afterFirst - first);
      icu::UnicodeString rest(piece, afterFirst);
      out.append(icu::UnicodeString(piece, 0, first));
      out.append(head.toUpper(locale));
      out.append(rest.toLower(locale));
    }
    if (i + 1 < pieces.size() || endsWithDelimiter) out.append(delimiterText);
  }
  return ToUtf8(out);
}

std::string TextUtility::ToCase(std::string_view text, TextCaseFormat format, std::string_view culture) {
  switch (format) {
    case TextCaseFormat::Raw: return std::string(text);
    case TextCaseFormat::UpperCase: return ToUpper(text, culture);
    case TextCaseFormat::LowerCase: return ToLower(text, culture);
    case TextCaseFormat::SentenceCase: return ToSentenceCase(text, U'.', culture);
    case TextCaseFormat::TitleCase: return ToTitleCase(text, culture);
  }
  Exceptions::Throw(ArgumentOutOfRangeException("format", "Unsupported TextCaseFormat"));
  return std::string(text);
}

bool TextUtility::IsAnyCharacterRightToLeft(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);  // malformed bytes give a negative value
    if (c >= 0 && IsRightToLeft(c)) return true;
  }
  return false;
}

bool TextUtility::IsCharacterRAndAlCat(std::string_view text, size_t position) {
  if (position >= text.size()) return false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  int32_t i = static_cast<int32_t>(position);
  UChar32 c;
  U8_NEXT(bytes, i, static_cast<int32_t>(text.size()), c);
  return c >= 0 && IsRightToLeft(c);
}

std::string TextUtility::GetNonWrappedVisualStringFromBdiString(std::string_view text, bool, TextCaseFormat format,
                                                                std::string_view culture) {
  return ToCase(text, format, culture);
}

}  // namespace Orvandel::Utility
