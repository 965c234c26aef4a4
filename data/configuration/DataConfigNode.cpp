/*
 * Fills a new section with a Local and an Internal container, can rewrite outdated provider names,
 * and flattens a section's containers into one ordered list. The list lives in process-wide static
 * state and is built on the first request that brings a section. Configuration therefore has to be
 * loaded before that request: a container added to a section afterwards stays out of the list
 * until the reset handler clears it.
 */
#include "data/configuration/DataConfigNode.h"

#include "core/Core.h"
#include "core/reflection/ReflectionUtility.h"

namespace Orvandel::Data::Configuration {

namespace {
constexpr const char* kPreferencesProvider = "Orvandel.Data.PreferencesDataProvider";
}

std::shared_ptr<DataContainerConfiguration> DataConfigNode::DefaultLocalContainer() {
  auto local = std::make_shared<DataContainerConfiguration>();
  local->key = "Local";
  local->uniqueDataIdentifier = "0";
  local->savingMode = SavingMode::Minimal;
  local->enableSaveBatching = false;
  local->serializeOnThread = true;
  // CurrentDataContainerDefinition returns the last entry of this history, so a new storage layout
  // is appended behind the older ones, not put in front.
  local->dataContainerDefinitionHistory.push_back(std::make_shared<DataContainerDefinition>(
      kPreferencesProvider, "Orvandel.Data.StringContainerToDictionaryProviderFormatter", SerializationFormat::Binary,
      true));
  return local;
}

std::shared_ptr<DataContainerConfiguration> DataConfigNode::DefaultInternalContainer() {
  auto internal = std::make_shared<DataContainerConfiguration>();
  internal->key = "Internal";
  internal->uniqueDataIdentifier = "-1";
  internal->savingMode = SavingMode::ManualOnly;
  internal->enableSaveBatching = false;
  internal->serializeOnThread = false;
  internal->dataContainerDefinitionHistory.push_back(std::make_shared<DataContainerDefinition>(
      kPreferencesProvider, "Orvandel.Data.DictionaryContainerFormatter", SerializationFormat::Json, false));
  return internal;
}

DataConfigNode::DataConfigNode() {
  dataContainers.push_back(DefaultLocalContainer());
  // Kept apart from dataContainers, so front() below is the Local container and both default keys
  // start as "Local".
  internalDataContainer = DefaultInternalContainer();
  // Taken from the default list before any document is applied.
  defaultDataContainerKey = dataContainers.front()->key;
  defaultLocalDataContainerKey = dataContainers.front()->key;
}

bool DataConfigNode::UpgradeVersion() {
  if (version > 0) return false;
  bool changed = false;
  for (const auto& container : dataContainers) {
    if (!container) continue;
    for (const auto& definition : container->dataContainerDefinitionHistory) {
      // A name that resolves as it stands is left alone, and so is one that resolves in neither
      // lookup; the result is true only after at least one rewrite.
      if (!definition || Utility::ReflectionUtility::GetType(definition->providerTypeName)) continue;
      if (const TypeInfo* type = Utility::ReflectionUtility::GetTypeIncludingFormerNames(definition->providerTypeName)) {
        definition->providerTypeName = type->FullName();
        changed = true;
      }
    }
  }
  return changed;
}

const std::vector<std::shared_ptr<DataContainerConfiguration>>& DataConfigNodeExtensions::GetAllDataContainers(
    const std::shared_ptr<DataConfigNode>& section) {
  return GetAllDataContainers(section.get());
}

namespace {
// A null pointer means not built yet. A section without containers still yields a non-null empty
// list, which is kept like any other.
std::shared_ptr<std::vector<std::shared_ptr<DataContainerConfiguration>>>& AllDataContainers() {
  static std::shared_ptr<std::vector<std::shared_ptr<DataContainerConfiguration>>> all;
  return all;
}
}  // namespace

void DataConfigNodeExtensions::ForgetAllDataContainers() { AllDataContainers().reset(); }

const std::vector<std::shared_ptr<DataContainerConfiguration>>& DataConfigNodeExtensions::GetAllDataContainers(
    DataConfigNode* section) {
  static const std::vector<std::shared_ptr<DataContainerConfiguration>> none;
  // Returns before the kept list is touched, so an early call without a section does not fix an
  // empty list for later callers.
  if (!section) return none;
  auto& kept = AllDataContainers();
  if (!kept) {
    auto all = std::make_shared<std::vector<std::shared_ptr<DataContainerConfiguration>>>();
    if (section->internalDataContainer) all->push_back(section->internalDataContainer);
    for (const auto& c : section->dataContainers)
      if (c) all->push_back(c);
    for (const auto& c : section->generatedDataContainers)
      if (c) all->push_back(c);
    // Stored before the handler is added; as both happen only while nothing is kept, each build
    // adds the handler once.
    kept = std::move(all);
    ::Orvandel::Core::AddResetHandler(&DataConfigNodeExtensions::ForgetAllDataContainers);
  }
  return *kept;
}

}  // namespace Orvandel::Data::Configuration
