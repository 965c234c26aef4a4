/*
 * Loads the section with its raw translation tree and sorts the languages into a configured list
 * and an offered one. Both lists share the same copied objects, so a pointer from one can be
 * matched against the other.
 */
#include "core/localization/LocalizationConfigNodeController.h"

#include "core/Core.h"
#include "core/config/Config.h"
#include "engine/text/TextCase.h"

namespace Orvandel::Localization {

void LocalizationConfigNodeController::Load() {
  std::shared_ptr<Configuration::LocalizationConfigNode> node;
  std::shared_ptr<PropertyTree> translations;
  if (auto config = Core::Config()) {
    node = config->GetDeserializedPropertyTree<Configuration::LocalizationConfigNode>(
        Configuration::LocalizationConfigNode::ConfigKey);
    if (auto section = config->GetPropertyTree(Configuration::LocalizationConfigNode::ConfigKey))
      translations = section->GetPropertyTree("languageTranslationsCollection");
  }
  Load(std::move(node), std::move(translations));
}

void LocalizationConfigNodeController::Load(std::shared_ptr<Configuration::LocalizationConfigNode> node,
                                            std::shared_ptr<PropertyTree> translations) {
  configNode_ = std::move(node);
  localizationPropertyTree_ = std::move(translations);
  // Emptied before the null test, so loading without a section leaves no languages from an earlier
  // load.
  configured_.clear();
  languagesCache_.clear();
  if (!configNode_) return;
  for (const Language& language : configNode_->languages) {
    auto copy = std::make_shared<const Language>(language);
    configured_.push_back(copy);
    if (language.isSupported) languagesCache_.push_back(copy);
  }
}

std::shared_ptr<PropertyTree> LocalizationConfigNodeController::TranslationsOf(std::string_view languageName) const {
  // A null tree answers like an unknown language. Names are lower-cased for the search, so
  // "English" looks under "english".
  if (!localizationPropertyTree_) return nullptr;
  return localizationPropertyTree_->GetPropertyTree(Engine::ToLowerInvariant(languageName));
}

}  // namespace Orvandel::Localization
