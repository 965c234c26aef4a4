#pragma once
// The "localization" section: the languages in display order, the
// translation document, the fallback language and the per-font rules. A
// fresh section offers English only and knows one font rule (Arial).

#include <string>
#include <vector>

#include "core/config/ConfigNode.h"
#include "core/localization/Language.h"
#include "core/localization/LanguageTranslationsCollection.h"

namespace Orvandel::Localization::Configuration {

// A font's line-height correction (added to its line height by label
// layout) and the languages it must not be used for.
struct FontConfiguration {
  std::string fontName;
  float lineHeightOffset = 1;
  std::vector<std::string> unsupportedLanguages;
};

class LocalizationConfigNode : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "localization";
  static constexpr const char* DefaultNodeFileName = "Localization Config Node";

  LocalizationConfigNode();

  std::string Key() const override { return ConfigKey; }
  bool SupportsGoogleSheets() const override { return false; }
  bool WantsExternalUpdates() const override { return false; }

  bool useSystemLanguageDetectionInEditor = false;
  std::string languagesSheetUrl;
  std::string languagesDocSheetName = "languages";
  std::vector<TranslationsGoogleSheetCache> translationsGoogleSheetCache;
  bool forceEditorLanguage = false;
  std::string activeEditorLanguage = "English";
  bool forceDefaultLanguage = false;
  std::string defaultLanguage = "English";
  bool returnDebugInfoInLocalizedStrings = false;
  std::vector<Language> languages;
  LanguageTranslationsCollection languageTranslationsCollection;
  std::vector<FontConfiguration> fontsConfiguration;
};

}  // namespace Orvandel::Localization::Configuration

namespace Orvandel::Localization::Config {

// The section's older name.
class LocaleConfigNode : public Configuration::LocalizationConfigNode {};

}  // namespace Orvandel::Localization::Config
