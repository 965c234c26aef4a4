#pragma once
// The "logger" section: which output the running system logs to, which
// severities pass, and the categories with their own filters.

#include <string>
#include <vector>

#include "core/config/ConfigNode.h"
#include "core/logging/CategoryConfig.h"
#include "core/logging/ILoggerOutputConfig.h"
#include "core/logging/Severity.h"

namespace Orvandel::FilteredLoggerConfigurator {

struct BuildFilterSettings {
  BuildFilterSettings();
  // The registered name of the output kind.
  std::string outputType;
  ::Orvandel::Severity typeFilter = static_cast<::Orvandel::Severity>(0x7FFFFFFF);
  bool autogenerateCategories = true;

  // outputType resolved through the type registry, former names included.
  const TypeInfo* OutputProviderType() const;
  void SetOutputProviderType(const TypeInfo* type);
};

struct CategoryGroup {
  CategoryGroup() = default;
  explicit CategoryGroup(std::string groupName, bool lockCategories = false)
      : disableNameChanges(true), disableCategoriesChanges(lockCategories), name(std::move(groupName)) {}
  bool disableNameChanges = false;
  bool disableCategoriesChanges = false;
  std::string name = "New Group";
  std::vector<::Orvandel::FilteredLogger::CategoryConfig> categories;
};

class LoggerConfiguratorConfigNode : public ::Orvandel::Config::ConfigNode,
                                     public ::Orvandel::FilteredLogger::ILoggerOutputConfig {
 public:
  static constexpr const char* ConfigKey = "logger";
  static constexpr const char* DefaultNodeFileName = "Logger Config Node";

  std::string Key() const override { return ConfigKey; }
  bool SupportsGoogleSheets() const override { return false; }

  // The release settings are the ones the shipped game runs with.
  const BuildFilterSettings& CurrentBuildFilterSettings() const { return releaseBuildFilterSettings; }

  const std::vector<::Orvandel::FilteredLogger::CategoryConfig>* Categories() const override;
  ::Orvandel::Severity TypeFilter() const override { return releaseBuildFilterSettings.typeFilter; }
  const TypeInfo* OutputProviderType() const override { return releaseBuildFilterSettings.OutputProviderType(); }
  std::string OutputTypeName() const override { return releaseBuildFilterSettings.outputType; }
  bool DisableBuiltInOutput() const override { return true; }

  // Brings an output name stored under its former name up to date.
  bool Validate() override;
  // A patch may have changed the categories: the joined list is rebuilt.
  void OnContentExternallyUpdated() override { allCategoriesBuilt_ = false; }

  BuildFilterSettings releaseBuildFilterSettings;
  BuildFilterSettings devBuildFilterSettings;
  BuildFilterSettings editorFilterSettings;
  CategoryGroup predefinedCategories{"Predefined Categories", true};
  std::vector<::Orvandel::FilteredLogger::CategoryConfig> customCategories;
  std::vector<CategoryGroup> groupedCategories;

 private:
  mutable std::vector<::Orvandel::FilteredLogger::CategoryConfig> allCategories;
  mutable bool allCategoriesBuilt_ = false;
};

}  // namespace Orvandel::FilteredLoggerConfigurator
