#pragma once
// One configured container: its key, store identifier, saving behaviour,
// the properties it owns and its storage definitions (oldest first).

#include <memory>
#include <string>
#include <vector>

#include "data/SavingMode.h"
#include "data/configuration/DataContainerDefinition.h"
#include "data/configuration/PropertyDefinition.h"

namespace Orvandel::Data::Configuration {

class DataContainerConfiguration {
 public:
  virtual ~DataContainerConfiguration() = default;

  // The last storage definition, or null with an empty history.
  std::shared_ptr<DataContainerDefinition> CurrentDataContainerDefinition() const {
    return dataContainerDefinitionHistory.empty() ? nullptr : dataContainerDefinitionHistory.back();
  }

  std::string key;
  bool initializeAutomatically = true;
  std::string uniqueDataIdentifier;
  SavingMode savingMode = SavingMode::Minimal;
  bool enableSaveBatching = false;
  float saveBatchingDuration = 0.0333f;
  bool serializeOnThread = true;
  bool initializeConflictingContainers = false;
  std::vector<std::shared_ptr<PropertyDefinition>> propertiesDefinitions;
  std::vector<std::shared_ptr<GeneratedPropertiesDefinition>> generatedPropertiesDefinitions;
  std::vector<std::shared_ptr<DataContainerDefinition>> dataContainerDefinitionHistory;
};

class GeneratedDataContainerConfiguration : public DataContainerConfiguration {
 public:
  std::string generatorId;  // not read from or written to the document
};

}  // namespace Orvandel::Data::Configuration
