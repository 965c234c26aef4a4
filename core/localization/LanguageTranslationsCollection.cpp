/*
 * Builds a property tree from the per-language lists, merging repeated languages and keys as it
 * goes.
 */
#include "core/localization/LanguageTranslationsCollection.h"

#include "engine/text/TextCase.h"

namespace Orvandel::Localization {

std::shared_ptr<PropertyTree> LanguageTranslationsCollection::Serialize() const {
  auto tree = std::make_shared<PropertyTree>();
  for (const LanguageTranslations& language : languageTranslations) {
    if (language.languageName.empty()) continue;
    // Lower-casing makes "English" and "english" share one tree, so the second list adds to the
    // first instead of replacing it.
    const std::string name = Engine::ToLowerInvariant(language.languageName);
    auto texts = tree->GetPropertyTree(name);
    if (!texts) {
      texts = std::make_shared<PropertyTree>();
      tree->AddPropertyTree(name, texts);
    }
    for (const TranslationKeyValue& entry : language.translationKeyValues) {
      if (entry.key.empty()) continue;
      // When a key repeats within a language, the later text wins. An empty text is still written;
      // only an empty key is skipped.
      texts->AddOrUpdateProperty(entry.key, entry.value);
    }
  }
  return tree;
}

void LanguageTranslationsCollection::Deserialize(const std::shared_ptr<PropertyTree>&) {}

}  // namespace Orvandel::Localization
