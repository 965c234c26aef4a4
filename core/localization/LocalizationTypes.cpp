/*
 * Describes the localization types to the type registry: a dotted name, the bases and interfaces,
 * and the fields as a string paired with a member pointer. RegisterLocalizationTypes does it all
 * in one call, with data types first, then the configuration sections, then the service with its
 * interfaces. The strings are independent of the C++ identifiers, so renaming a member in code
 * leaves its registered name unchanged until the string is edited too.
 */
#include "core/localization/LocalizationTypes.h"

#include <string>
#include <vector>

#include "core/AsyncCoreService.h"
#include "core/ServiceAttributes.h"
#include "core/config/ConfigNode.h"
#include "core/localization/LocalizationConfigNode.h"
#include "core/localization/LocalizationService.h"
#include "core/localization/UIShadowsConfig.h"
#include "core/reflection/TypeRegistry.h"

namespace Orvandel::Localization {

void RegisterLocalizationTypes() {
  using Names = std::vector<std::string>;
  using namespace Configuration;

  // Only marked as an interface; the data behind it is listed with Language, which declares that
  // it implements it.
  TypeRegistry::Register<ILanguage>("Orvandel.Localization.ILanguage").Interface();
  TypeRegistry::Register<Language>("Orvandel.Localization.Language")
      .Implements<ILanguage>()
      .Field("name", &Language::name)
      .Field("isSupported", &Language::isSupported)
      .Field("translatedName", &Language::translatedName)
      .Field("rightToLeft", &Language::rightToLeft)
      .Field("cultureInfoName", &Language::cultureInfoName);
  TypeRegistry::Register<FontConfiguration>("Orvandel.Localization.Configuration.FontConfiguration")
      .Field("fontName", &FontConfiguration::fontName)
      .Field("lineHeightOffset", &FontConfiguration::lineHeightOffset)
      .Field("unsupportedLanguages", &FontConfiguration::unsupportedLanguages);
  TypeRegistry::Register<TranslationKeyValue>("Orvandel.Localization.TranslationKeyValue")
      .Field("key", &TranslationKeyValue::key)
      .Field("value", &TranslationKeyValue::value);
  TypeRegistry::Register<LanguageTranslations>("Orvandel.Localization.LanguageTranslations")
      .Field("languageName", &LanguageTranslations::languageName)
      .Field("translationKeyValues", &LanguageTranslations::translationKeyValues);
  TypeRegistry::Register<TranslationsGoogleSheetCache>("Orvandel.Localization.TranslationsGoogleSheetCache")
      .Field("translationsSheetUrl", &TranslationsGoogleSheetCache::translationsSheetUrl)
      .Field("translationsSheetName", &TranslationsGoogleSheetCache::translationsSheetName)
      .Field("languages", &TranslationsGoogleSheetCache::languages);
  // The string lookups do not read this collection: LocalizationService takes its texts from the
  // raw property tree found under the section's "languageTranslationsCollection".
  TypeRegistry::Register<LanguageTranslationsCollection>("Orvandel.Localization.LanguageTranslationsCollection")
      .Implements<Serialization::Json::ICustomJsonSerialization>()
      .Field("languageTranslations", &LanguageTranslationsCollection::languageTranslations);
  // This type and the two after it are registered under names of their own, stating just their
  // base and listing no fields.
  TypeRegistry::Register<Config::LocaleDoc>("Orvandel.Localization.Config.LocaleDoc").Base<TranslationsGoogleSheetCache>();
  TypeRegistry::Register<Config::LocaleLanguageData>("Orvandel.Localization.Config.LocaleLanguageData")
      .Base<LanguageTranslations>();
  TypeRegistry::Register<Config::LocaleRecord>("Orvandel.Localization.Config.LocaleRecord").Base<TranslationKeyValue>();

  // Each data member in the header has an entry here, so a new setting has to be added in both
  // places. The leading :: on the base matters: inside this namespace, plain Config means
  // Orvandel::Localization::Config.
  TypeRegistry::Register<LocalizationConfigNode>("Orvandel.Localization.Configuration.LocalizationConfigNode")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("useSystemLanguageDetectionInEditor", &LocalizationConfigNode::useSystemLanguageDetectionInEditor)
      .Field("languagesSheetUrl", &LocalizationConfigNode::languagesSheetUrl)
      .Field("languagesDocSheetName", &LocalizationConfigNode::languagesDocSheetName)
      .Field("translationsGoogleSheetCache", &LocalizationConfigNode::translationsGoogleSheetCache)
      .Field("forceEditorLanguage", &LocalizationConfigNode::forceEditorLanguage)
      .Field("activeEditorLanguage", &LocalizationConfigNode::activeEditorLanguage)
      .Field("forceDefaultLanguage", &LocalizationConfigNode::forceDefaultLanguage)
      .Field("defaultLanguage", &LocalizationConfigNode::defaultLanguage)
      .Field("returnDebugInfoInLocalizedStrings", &LocalizationConfigNode::returnDebugInfoInLocalizedStrings)
      .Field("languages", &LocalizationConfigNode::languages)
      .Field("languageTranslationsCollection", &LocalizationConfigNode::languageTranslationsCollection)
      .Field("fontsConfiguration", &LocalizationConfigNode::fontsConfiguration);
  // The class adds no members to its base, so there are no fields to list.
  TypeRegistry::Register<Config::LocaleConfigNode>("Orvandel.Localization.Config.LocaleConfigNode")
      .Base<LocalizationConfigNode>();

  TypeRegistry::Register<UI::Config::UIShadowsConfig>("Orvandel.UI.Config.UIShadowsConfig")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("excludedFontsNames", &UI::Config::UIShadowsConfig::excludedFontsNames);

  // The order ties in with the index used in each registration below; moving a name here without
  // its index would give it to another type.
  const char* aliases[] = {"Orvandel.Localization.ILocaleService", "Orvandel.Localization.LocaleService",
                           "Orvandel.Localization.Locale", "Orvandel.Localization.ILocaleModule"};
  TypeRegistry::Register<ILocaleService>(aliases[0]).Interface().Implements<ILocalizationService>();
  TypeRegistry::Register<LocaleService>(aliases[1]).Interface().Implements<ILocalizationService>();
  TypeRegistry::Register<Locale>(aliases[2]).Interface().Implements<ILocalizationService>();
  TypeRegistry::Register<ILocaleModule>(aliases[3]).Interface().Implements<ILocalizationService>();

  // The interfaces repeat the class's C++ bases and have to be kept in step with them by hand. The
  // list of required services is empty, which fits the start-up code: without a data service the
  // language choice lives in memory. Both named services are still asked to come first, because
  // start-up logs its steps and reads the stored language from the data service while
  // initializing.
  TypeRegistry::Register<LocalizationService>("Orvandel.Localization.LocalizationService")
      .Base<AsyncCoreService>()
      .Implements<ILocalizationService>()
      .Implements<ILocaleService>()
      .Implements<LocaleService>()
      .Implements<Locale>()
      .Implements<ILocaleModule>()
      .Declare<RequiredServicesAttribute>(Names{})
      .Declare<InitializeAfterServicesAttribute>(
          Names{"Orvandel.Logging.ILoggerConfiguratorService", "Orvandel.Data.IDataService"});
}

}  // namespace Orvandel::Localization
