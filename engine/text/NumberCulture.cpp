/*
 * Looks up a locale's decimal and group marks in ICU and returns them as UTF-8, with the invariant
 * marks as the result whenever a step fails.
 */
#include "engine/text/NumberCulture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

namespace Engine {

NumberCulture NumberCulture::ForLocale(std::string_view name) {
  if (name.empty()) return Invariant();
  std::string tag(name);
  for (char& c : tag)
    if (c == '_') c = '-';
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty()) return Invariant();
  status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) return Invariant();
  NumberCulture culture;
  // toUTF8String appends to its target, so the default marks must be emptied first, or a decimal
  // comma would come out as ".,".
  culture.decimal.clear();
  culture.group.clear();
  symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(culture.decimal);
  symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(culture.group);
  if (culture.decimal.empty()) return Invariant();
  return culture;
}

}  // namespace Engine
