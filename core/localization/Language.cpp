/*
 * Resolves a language to a culture name and checks that name against ICU's locale data, with fixed
 * tables for built-in cultures and numbered device languages. The resolved culture is cached in
 * the language object, so the ICU search runs once per object. The two tables are independent:
 * Hindi has a culture but no device number, while Greek has a number but no built-in culture.
 */
#include "core/localization/Language.h"

#include <unicode/uloc.h>

#include <array>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/device/Device.h"

namespace Orvandel::Localization {
namespace {

// Matched by exact, case-sensitive identifier, and the first match wins.
constexpr std::pair<std::string_view, std::string_view> kCultures[] = {
    {"English", "en-US"},    {"Arabic", "ar-SA"},     {"ChineseSimplified", "zh-CN"}, {"ChineseTraditional", "zh-HK"},
    {"Danish", "da-DK"},     {"Dutch", "nl-NL"},      {"Finnish", "fi-FI"},           {"French", "fr-FR"},
    {"German", "de-DE"},     {"Hindi", "hi-IN"},      {"Indonesian", "id-ID"},        {"Italian", "it-IT"},
    {"Japanese", "ja-JP"},   {"Korean", "ko-KR"},     {"Malay", "ms-MY"},             {"Norwegian", "nb-NO"},
    {"Polish", "pl-PL"},     {"Portuguese", "pt-PT"}, {"Russian", "ru-RU"},           {"Spanish", "es-ES"},
    {"Swedish", "sv-SE"},    {"Thai", "th-TH"},       {"Turkish", "tr-TR"},           {"Vietnamese", "vi-VN"},
};

// The position is the language's number, so entries must not be reordered or inserted in the
// middle. Polish, for example, is 27. With a fixed size of 43, a dropped entry would compile and
// leave an empty name at the end.
constexpr std::array<std::string_view, 43> kSystemLanguages = {
    "Afrikaans", "Arabic",     "Basque",     "Belarusian", "Bulgarian",     "Catalan",  "Chinese",
    "Czech",     "Danish",     "Dutch",      "English",    "Estonian",      "Faroese",  "Finnish",
    "French",    "German",     "Greek",      "Hebrew",     "Hungarian",     "Icelandic", "Indonesian",
    "Italian",   "Japanese",   "Korean",     "Latvian",    "Lithuanian",    "Norwegian", "Polish",
    "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak",     "Slovenian", "Spanish",
    "Swedish",   "Thai",       "Turkish",    "Ukrainian",  "Vietnamese",    "ChineseSimplified",
    "ChineseTraditional", "Unknown",
};

}  // namespace

// The optional separates "not resolved yet" from a resolved empty name, which means the invariant
// culture. Once it is set, later changes to name or cultureInfoName have no effect.
const std::string& Language::CultureInfo() const {
  if (!culture_) {
    // The built-in table is reached only when both of these are empty: Polish with no configured
    // culture on a de-DE device gives "de-DE". A configured name that turns out unknown does not
    // fall back to the next source.
    std::string culture = cultureInfoName.empty() ? Engine::Device::CurrentCultureName() : cultureInfoName;
    if (culture.empty()) culture = std::string(CultureNameFor(name));
    culture_ = IsKnownCulture(culture) ? culture : std::string();
  }
  return *culture_;
}

// The returned view points at string literals, so it stays valid for the whole run.
std::string_view Language::CultureNameFor(std::string_view languageName) {
  for (const auto& [language, culture] : kCultures)
    if (language == languageName) return culture;
  return {};
}

bool Language::IsKnownCulture(std::string_view cultureName) {
  if (cultureName.empty() || cultureName.size() > 64) return false;
  // ICU reads C strings, and a view need not end in a null, so the name is copied first.
  const std::string name(cultureName);
  char language[16] = {};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLanguage(name.c_str(), language, sizeof language, &status);
  // A language part too long for the buffer sets a failure status and counts as unknown; so does a
  // name with no language part.
  if (U_FAILURE(status) || language[0] == '\0') return false;
  // ICU takes any well-formed tag; a culture is known when ICU has data for
  // its language. An available name starts with its language, so a name
  // with that start is asked first (parsing every name costs far more); the
  // full pass stays for an answer of no.
  const std::string_view wanted(language);
  for (int32_t i = 0, n = uloc_countAvailable(); i < n; ++i) {
    const char* id = uloc_getAvailable(i);
    // A shared start is just a hint: "fi" also begins "fil", so the parsed language is still
    // compared in full below.
    if (std::strncmp(id, language, wanted.size()) != 0) continue;
    char available[16] = {};
    // ICU calls do nothing when handed a status that already holds a failure, so each one starts
    // with a fresh status.
    UErrorCode s = U_ZERO_ERROR;
    uloc_getLanguage(id, available, sizeof available, &s);
    if (U_SUCCESS(s) && std::string_view(available) == wanted) return true;
  }
  for (int32_t i = 0, n = uloc_countAvailable(); i < n; ++i) {
    char available[16] = {};
    UErrorCode s = U_ZERO_ERROR;
    uloc_getLanguage(uloc_getAvailable(i), available, sizeof available, &s);
    if (U_SUCCESS(s) && std::string_view(available) == language) return true;
  }
  return false;
}

std::string_view SystemLanguages::NameOf(int number) {
  // The check must precede the cast, which would turn a negative number into a huge index.
  if (number < 0 || number >= static_cast<int>(kSystemLanguages.size())) return "Unknown";
  return kSystemLanguages[static_cast<size_t>(number)];
}

}  // namespace Orvandel::Localization
