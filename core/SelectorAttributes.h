#pragma once
// Editor pick-list declarations: a field marked with one of these is chosen
// from a drop-down in the authoring tools. The game has no editor, so every
// item list is empty at run time and nothing reads the settings; the classes
// exist so that the type registry lists them and declarations keep their
// shape.

#include <memory>
#include <string>
#include <vector>

#include "core/reflection/TypeRegistry.h"

namespace Orvandel {

class SelectorAttribute : public Attribute {
 public:
  // The items offered; a subclass supplies them.
  virtual std::vector<std::string> Elements() const = 0;

  bool DisplayLabel = true;
  bool AllowEmpty = false;
  bool AllowManualInput = false;
  bool AllowSearch = true;
  bool SearchCaseSensitive = false;
  std::string EmptyLabel = "<Empty>";
  std::string UndefinedItemsWarning = "No items found";
};

// A selector whose list is a new empty list on each read.
class EmptySelectorAttribute : public SelectorAttribute {
 public:
  std::vector<std::string> Elements() const override { return {}; }
};

// A state key of the state machine; one list shared by every use.
class StateSelectorAttribute : public SelectorAttribute {
 public:
  std::vector<std::string> Elements() const override { return SharedElements(); }

 private:
  static const std::vector<std::string>& SharedElements() {
    static const std::vector<std::string> elements;
    return elements;
  }
};

// A list made on first read, one per attribute.
class LazyListSelectorAttribute : public SelectorAttribute {
 public:
  std::vector<std::string> Elements() const override {
    if (!elements_) elements_ = std::make_shared<std::vector<std::string>>();
    return *elements_;
  }

 private:
  mutable std::shared_ptr<std::vector<std::string>> elements_;
};

// A substate key.
class SubStateSelectorAttribute : public LazyListSelectorAttribute {};

namespace Config {
// Values found in the configuration document at a path (of a field).
class ConfigValueSelectorAttribute : public EmptySelectorAttribute {
 public:
  ConfigValueSelectorAttribute() = default;
  ConfigValueSelectorAttribute(std::string path, std::string fieldName)
      : Path(std::move(path)), FieldName(std::move(fieldName)) {}
  std::string Path;
  std::string FieldName;
};
class ConfigNestedValueSelectorAttribute : public EmptySelectorAttribute {
 public:
  std::string Path;
  std::string FieldName;
  bool OnlyLeaves = false;
};
class ConfigsMultipleValueSelectorAttribute : public EmptySelectorAttribute {
 public:
  std::vector<std::string> Paths;
  std::vector<std::string> FieldNames;
};
}  // namespace Config

namespace Store {
class CurrencySelectorAttribute : public EmptySelectorAttribute {};
class StoreItemSelectorAttribute : public EmptySelectorAttribute {};
}  // namespace Store

namespace Advertisements {
class BannerSelectorAttribute : public EmptySelectorAttribute {};
class InterstitialSelectorAttribute : public EmptySelectorAttribute {};
class VideoSelectorAttribute : public EmptySelectorAttribute {};
}  // namespace Advertisements

namespace Data {
class DataContainerSelectorAttribute : public EmptySelectorAttribute {
 public:
  std::string NoDataLabel = "Data service is not installed. Module's parameters have to be saved manually.";
};
class DataContainerUniqueDataIdentifierSelectorAttribute : public EmptySelectorAttribute {
 public:
  std::vector<std::string> InsertElements() const { return {}; }
};
class PropertySelectorAttribute : public DataContainerUniqueDataIdentifierSelectorAttribute {};
}  // namespace Data

namespace Localization {
class LanguageSelectorAttribute : public EmptySelectorAttribute {};
class LocalizedStringIdentifierSelectorAttribute : public EmptySelectorAttribute {};
class LocaleSelectorAttribute : public EmptySelectorAttribute {};
}  // namespace Localization

namespace Assets {
// The configured resource identifiers.
class AssetsResourceSelectorAttribute : public Config::ConfigValueSelectorAttribute {
 public:
  AssetsResourceSelectorAttribute() : ConfigValueSelectorAttribute("CoreAssets/resources", "identifier") {}
};
class AssetsResourceVariantSelectorAttribute : public LazyListSelectorAttribute {};
}  // namespace Assets

// Lists every selector declaration in the type registry.
void RegisterSelectorAttributes();

}  // namespace Orvandel
