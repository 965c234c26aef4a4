/*
 * Chooses a container class by the interface a formatter type implements, sets one up from the
 * configuration, and opens lists of containers in order. Creating only picks the class; the
 * configured path then hands over provider, formatter name and format, and leaves opening to the
 * caller. Opening is a chain of callbacks in which the next container starts once the previous one
 * reports success.
 */
#include "data/containers/DataContainerUtility.h"

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/reflection/ReflectionUtility.h"
#include "data/configuration/DataConfigNode.h"
#include "data/containers/DictionaryDataContainer.h"
#include "data/containers/StringSerializedDataContainer.h"

namespace Orvandel::Data {

std::shared_ptr<DataContainer> DataContainerUtility::CreateDataContainer(const std::string& formatterTypeName) {
  const TypeInfo* type = Utility::ReflectionUtility::GetTypeIncludingFormerNames(formatterTypeName);
  if (!type) {
    Log::Error("Invalid formatter type.");
    return nullptr;
  }
  // The string interface is tested first, so a type that implements both gets the whole-text
  // container. A known type with neither ends in null without a log line, unlike an unknown name.
  if (type->InheritsOrImplements(TypeRegistry::Of<IStringContainerFormatter>()))
    return std::make_shared<StringSerializedDataContainer>();
  if (type->InheritsOrImplements(TypeRegistry::Of<IDictionaryContainerFormatter>()))
    return std::make_shared<DictionaryDataContainer>();
  return nullptr;
}

std::shared_ptr<IReadonlyDataContainer> DataContainerUtility::CreateAndSetupDataContainer(
    const std::string& dataContainerKey, std::shared_ptr<IDataProvider> provider) {
  std::shared_ptr<Configuration::DataConfigNode> section;
  if (auto config = Core::Config())
    section = config->GetDeserializedPropertyTree<Configuration::DataConfigNode>(Configuration::DataConfigNode::ConfigKey);
  std::shared_ptr<Configuration::DataContainerConfiguration> found;
  // The first container with the key wins; later ones with the same key are not looked at.
  for (const auto& c : Configuration::DataConfigNodeExtensions::GetAllDataContainers(section))
    if (c->key == dataContainerKey) {
      found = c;
      break;
    }
  if (!found) {
    Log::ErrorFormat("Data Container Config with key '{0}' not found.", dataContainerKey);
    return nullptr;
  }
  auto definition = found->CurrentDataContainerDefinition();
  // A missing definition leaves the container null too, so the check below also covers the reads
  // of definition after it.
  auto container = definition ? CreateDataContainer(definition->formatterTypeName) : nullptr;
  if (!container) {
    Log::Error("Could not create data container from provided config.");
    return nullptr;
  }
  container->SetupProvider(std::move(provider), definition->formatterTypeName, definition->serializationFormat);
  return container;
}

namespace {
// Steps by index through callbacks because a container may answer after the call has returned. For
// [A, null, B], A starts at 0, its success resumes at 1, the null is skipped, B starts at 2, and
// index 3 ends with true.
template <class C>
void InitializeFrom(std::shared_ptr<std::vector<std::shared_ptr<C>>> list, size_t index,
                    std::function<void(const std::shared_ptr<C>&, std::function<void(bool)>)> start,
                    std::function<void(bool)> callback) {
  while (index < list->size() && !(*list)[index]) ++index;
  // An empty or all-null list arrives here at once and counts as success.
  if (index >= list->size()) {
    if (callback) callback(true);
    return;
  }
  start((*list)[index], [list, index, start, callback](bool ok) {
    // The first failure ends the chain: later containers are not started, and those already opened
    // are left as they are.
    if (!ok) {
      if (callback) callback(false);
      return;
    }
    InitializeFrom<C>(list, index + 1, start, callback);
  });
}
}  // namespace

void DataContainerUtility::InitializeContainersSequentially(
    const std::vector<std::shared_ptr<DataContainer>>& containers, bool readOnly, std::function<void(bool)> callback) {
  // The chain shares its own copy of the list, so the caller's vector may change or go away while
  // containers are still opening.
  InitializeFrom<DataContainer>(
      std::make_shared<std::vector<std::shared_ptr<DataContainer>>>(containers), 0,
      [readOnly](const std::shared_ptr<DataContainer>& c, std::function<void(bool)> done) {
        c->Initialize(readOnly, std::move(done));
      },
      std::move(callback));
}

void DataContainerUtility::InitializeContainersSequentially(
    const std::vector<std::shared_ptr<IReadonlyDataContainer>>& readOnlyContainers,
    std::function<void(bool)> callback) {
  InitializeFrom<IReadonlyDataContainer>(
      std::make_shared<std::vector<std::shared_ptr<IReadonlyDataContainer>>>(readOnlyContainers), 0,
      [](const std::shared_ptr<IReadonlyDataContainer>& c, std::function<void(bool)> done) {
        c->InitializeReadOnly(std::move(done));
      },
      std::move(callback));
}

}  // namespace Orvandel::Data
