/*
 * Case mapping runs UTF-8 through ICU's UTF-16 string and back, with the culture name resolved to
 * an ICU locale on each call.
 */
#include "engine/text/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Engine {
namespace {

icu::Locale LocaleFor(std::string_view culture) {
  // The root locale is passed explicitly because ICU's case mapping without a locale would follow
  // the process default.
  if (culture.empty()) return icu::Locale::getRoot();
  UErrorCode status = U_ZERO_ERROR;
  // Language tags use "-"; ICU's own ids use "_". Both name the same rules.
  std::string tag(culture);
  for (char& c : tag)
    if (c == '_') c = '-';
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  // An unparsable tag falls back to the invariant rules instead of failing.
  if (U_FAILURE(status) || locale.isBogus()) return icu::Locale::getRoot();
  return locale;
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace

std::string ToUpper(std::string_view text, std::string_view culture) {
  icu::UnicodeString s = FromUtf8(text);
  // Mapping whole strings lets the length change: "ß" becomes "SS".
  s.toUpper(LocaleFor(culture));
  return ToUtf8(s);
}

std::string ToLower(std::string_view text, std::string_view culture) {
  icu::UnicodeString s = FromUtf8(text);
  s.toLower(LocaleFor(culture));
  return ToUtf8(s);
}

}  // namespace Engine
