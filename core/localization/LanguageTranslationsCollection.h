#pragma once
// The translation document of the "localization" section in object form,
// as the authoring tool builds it: per language a list of key-text pairs.
// Serializing writes the document's tree (one nested tree per lower-cased
// language name, one text property per key), skipping entries without a
// language name or key. Reading does nothing: the running game reads the
// texts straight from the configuration tree.

#include <memory>
#include <string>
#include <vector>

#include "core/json/ICustomJsonSerialization.h"

namespace Orvandel::Localization {

struct TranslationKeyValue {
  std::string key;
  std::string value;
};

struct LanguageTranslations {
  std::string languageName;
  std::vector<TranslationKeyValue> translationKeyValues;
};

// A sheet the authoring tool imported; not used at run time.
struct TranslationsGoogleSheetCache {
  std::string translationsSheetUrl;
  std::string translationsSheetName;
  std::vector<LanguageTranslations> languages;
};

class LanguageTranslationsCollection : public Serialization::Json::ICustomJsonSerialization {
 public:
  std::vector<LanguageTranslations> languageTranslations;

  std::shared_ptr<PropertyTree> Serialize() const override;
  void Deserialize(const std::shared_ptr<PropertyTree>& tree) override;
};

}  // namespace Orvandel::Localization

namespace Orvandel::Localization::Config {

// Older names of the records above.
struct LocaleDoc : TranslationsGoogleSheetCache {};
struct LocaleLanguageData : LanguageTranslations {};
struct LocaleRecord : TranslationKeyValue {};

}  // namespace Orvandel::Localization::Config
