#pragma once
// The "dataPointService" section.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ConfigNode.h"
#include "data/datapoints/DataPointClientConfiguration.h"

namespace Orvandel::DataPoints::Configuration {

struct AliasingServiceDefinition {
  std::string key;
  std::string dataPointAliasingServiceType;
};

struct CachedDataPointDataProviderConfiguration {
  bool defaultSaveToServer = false;
  bool initializeOnFailedServerConnection = true;
  bool forceOfflineInitialization = false;
};

// Editor tooling only; not read at run time.
struct ForcedDataPointIdConfiguration {
  std::string dataPointId;
  std::string dataContainerUniqueDataId;
  bool forceDataPointIdInEditor = false;
};

class DataPointConfigNode : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "dataPointService";
  static constexpr uint32_t FormatVersion = 1;

  std::string Key() const override { return ConfigKey; }
  bool SupportsGoogleSheets() const override { return false; }
  // Fills in the client configuration and, when one is required and none is
  // set, a random app id for this run.
  bool Validate() override;
  bool UpgradeVersion();

  DataPointClientConfiguration dataPointClientConfiguration;
  std::string defaultAliasingServiceKey;
  std::vector<AliasingServiceDefinition> aliasingServices;
  CachedDataPointDataProviderConfiguration cachedDataPointDataProviderConfiguration;
  std::vector<ForcedDataPointIdConfiguration> editorForcedDataPointIdentifiers;
  std::string uniqueAppId;

  // Not part of the JSON form: the format upgrade only.
  uint32_t currentVersion = FormatVersion;
  bool defaultSaveToServerCachedDataProvider = false;
  std::string serializedGenericData;
};

}  // namespace Orvandel::DataPoints::Configuration
