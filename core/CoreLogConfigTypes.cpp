/*
 * Registers the logger configurator's data types and its loader in the TypeRegistry.
 * CategoryConfig, BuildFilterSettings and CategoryGroup are plain field maps without a base and
 * come first. LoggerConfiguratorConfigNode is the one type here that is a ConfigNode, and the
 * entry for that base comes from RegisterConfigurationTypes.
 */
#include "core/CoreTypes.h"

#include "core/config/ConfigNode.h"
#include "core/logging/LoggerConfiguratorConfigNode.h"
#include "core/logging/LoggerConfiguratorOutputLoader.h"
#include "core/reflection/TypeRegistry.h"

namespace Orvandel::CoreTypes {

void RegisterLogConfiguration() {
  using FilteredLogger::CategoryConfig;
  using namespace FilteredLoggerConfigurator;
  // The text name follows the C++ namespace, so this type sits under FilteredLogger while the
  // others here sit under FilteredLoggerConfigurator.
  TypeRegistry::Register<CategoryConfig>("Orvandel.FilteredLogger.CategoryConfig")
      .Field("category", &CategoryConfig::category)
      .Field("logTypeFilter", &CategoryConfig::logTypeFilter)
      .Field("minimumPriority", &CategoryConfig::minimumPriority)
      .Field("readOnlyCategory", &CategoryConfig::readOnlyCategory);
  TypeRegistry::Register<BuildFilterSettings>("Orvandel.FilteredLoggerConfigurator.BuildFilterSettings")
      .Field("outputType", &BuildFilterSettings::outputType)
      .Field("typeFilter", &BuildFilterSettings::typeFilter)
      .Field("autogenerateCategories", &BuildFilterSettings::autogenerateCategories);
  TypeRegistry::Register<CategoryGroup>("Orvandel.FilteredLoggerConfigurator.CategoryGroup")
      .Field("disableNameChanges", &CategoryGroup::disableNameChanges)
      .Field("disableCategoriesChanges", &CategoryGroup::disableCategoriesChanges)
      .Field("name", &CategoryGroup::name)
      .Field("categories", &CategoryGroup::categories);
  // Has two roles: through its base it is a node of the configuration, and through
  // ILoggerOutputConfig it can serve code that knows only that interface.
  TypeRegistry::Register<LoggerConfiguratorConfigNode>("Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode")
      .Base<::Orvandel::Config::ConfigNode>()
      .Implements<FilteredLogger::ILoggerOutputConfig>()
      .Field("releaseBuildFilterSettings", &LoggerConfiguratorConfigNode::releaseBuildFilterSettings)
      .Field("devBuildFilterSettings", &LoggerConfiguratorConfigNode::devBuildFilterSettings)
      .Field("editorFilterSettings", &LoggerConfiguratorConfigNode::editorFilterSettings)
      .Field("predefinedCategories", &LoggerConfiguratorConfigNode::predefinedCategories)
      .Field("customCategories", &LoggerConfiguratorConfigNode::customCategories)
      .Field("groupedCategories", &LoggerConfiguratorConfigNode::groupedCategories);
  // Only the interface link matters here; the loader has no mapped fields.
  TypeRegistry::Register<LoggerConfiguratorOutputLoader>(
      "Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorOutputLoader")
      .Implements<FilteredLogger::ILoggerOutputConfigLoader>();
}

}  // namespace Orvandel::CoreTypes
