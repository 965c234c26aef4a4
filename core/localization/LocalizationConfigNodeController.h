#pragma once
// The localization service's view of its section: the section itself, the
// configured languages, the offered (supported) ones in configuration order,
// and the raw translation tree of the configuration, read in place.

#include <memory>
#include <string_view>
#include <vector>

#include "core/config/PropertyTree.h"
#include "core/localization/LocalizationConfigNode.h"

namespace Orvandel::Localization {

class LocalizationConfigNodeController {
 public:
  using LanguagePtr = std::shared_ptr<const ILanguage>;

  // Reads the section from the core's configuration; without one, nothing
  // is configured and nothing is offered.
  void Load();
  // Takes a section and its translation tree directly.
  void Load(std::shared_ptr<Configuration::LocalizationConfigNode> node, std::shared_ptr<PropertyTree> translations);

  const std::shared_ptr<Configuration::LocalizationConfigNode>& configNode() const { return configNode_; }
  const std::vector<LanguagePtr>& languagesCache() const { return languagesCache_; }
  // Every configured language, supported or not, in configuration order.
  const std::vector<std::shared_ptr<const Language>>& configuredLanguages() const { return configured_; }
  const std::shared_ptr<PropertyTree>& localizationPropertyTree() const { return localizationPropertyTree_; }
  // The texts of a language (its lower-cased name), or null.
  std::shared_ptr<PropertyTree> TranslationsOf(std::string_view languageName) const;

 private:
  std::shared_ptr<Configuration::LocalizationConfigNode> configNode_;
  std::vector<std::shared_ptr<const Language>> configured_;
  std::vector<LanguagePtr> languagesCache_;
  std::shared_ptr<PropertyTree> localizationPropertyTree_;
};

}  // namespace Orvandel::Localization
