/*
 * Resolves output names through the type registry, joins three sources of categories into one
 * cached list, and renames outdated output names. Settings start out with the engine console
 * output's full name, the same name Validate brings old entries up to. The joined list is built on
 * first use and kept until OnContentExternallyUpdated clears its flag.
 */
#include "core/logging/LoggerConfiguratorConfigNode.h"

#include "core/logging/EngineConsoleOutput.h"
#include "core/reflection/ReflectionUtility.h"
#include "core/reflection/TypeRegistry.h"

namespace Orvandel::FilteredLoggerConfigurator {
namespace {
std::string ConsoleOutputName() { return TypeRegistry::Of<::Orvandel::FilteredLogger::EngineConsoleOutput>().FullName(); }
}  // namespace

BuildFilterSettings::BuildFilterSettings() : outputType(ConsoleOutputName()) {}

const TypeInfo* BuildFilterSettings::OutputProviderType() const {
  // A type that is found but not registered also gives null, so callers have one failure value to
  // test.
  const TypeInfo* type = Utility::ReflectionUtility::GetTypeIncludingFormerNames(outputType);
  return type && type->IsRegistered() ? type : nullptr;
}

void BuildFilterSettings::SetOutputProviderType(const TypeInfo* type) { outputType = type ? type->FullName() : ""; }

const std::vector<::Orvandel::FilteredLogger::CategoryConfig>* LoggerConfiguratorConfigNode::Categories() const {
  if (!allCategoriesBuilt_) {
    // Assigning first drops the previous contents, so a rebuild cannot duplicate entries. The
    // order is predefined, custom, then grouped.
    allCategories = predefinedCategories.categories;
    allCategories.insert(allCategories.end(), customCategories.begin(), customCategories.end());
    for (const auto& group : groupedCategories)
      allCategories.insert(allCategories.end(), group.categories.begin(), group.categories.end());
    allCategoriesBuilt_ = true;
  }
  return &allCategories;
}

bool LoggerConfiguratorConfigNode::Validate() {
  const std::string current = ConsoleOutputName();
  // Cuts the nine characters of "Orvandel.", so "Orvandel.FilteredLogger.EngineConsoleOutput" is
  // matched as "FilteredLogger.EngineConsoleOutput".
  const std::string former = current.rfind("Orvandel.", 0) == 0 ? current.substr(9) : current;
  bool changed = false;
  for (BuildFilterSettings* s : {&releaseBuildFilterSettings, &devBuildFilterSettings, &editorFilterSettings}) {
    if (s->outputType == former) {
      s->outputType = current;
      changed = true;
    }
  }
  return changed;
}

}  // namespace Orvandel::FilteredLoggerConfigurator
