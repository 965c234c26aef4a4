/*
 * Prepares the data-point section for use: Validate settles the app id that the client will send,
 * and UpgradeVersion rebuilds the aliasing services and cache settings from the version 0 form.
 */
#include "data/datapoints/DataPointConfigNode.h"

#include "core/json/Json.h"
#include "core/logging/Log.h"
#include "core/reflection/ReflectionUtility.h"
#include "engine/crypto/Guid.h"

namespace Orvandel::DataPoints::Configuration {

// The section's own id overrides the one in the client configuration, so it must be copied before
// the check for an empty id.
bool DataPointConfigNode::Validate() {
  // The client configuration is held by value, so it is never missing.
  if (!uniqueAppId.empty()) dataPointClientConfiguration.uniqueAppId = uniqueAppId;
  if (dataPointClientConfiguration.requireUniqueAppId && dataPointClientConfiguration.uniqueAppId.empty())
    dataPointClientConfiguration.uniqueAppId = ::Engine::Guid::NewGuid().ToString();
  return ConfigNode::Validate();
}

// Returns true when the section was changed. The version defaults to the current one, so an
// upgrade runs only after another version was set.
bool DataPointConfigNode::UpgradeVersion() {
  if (currentVersion == FormatVersion) return false;
  if (currentVersion == 0) {
    try {
      auto legacy = Serialization::Json::Json::GetPropertyTreeFromJson(serializedGenericData);
      auto services = legacy ? legacy->GetPropertyTree("aliasingServices") : nullptr;
      aliasingServices.clear();
      // Entries are keyed "0", "1", "2" and so on, and the first gap ends the list: with 0, 1 and
      // 3 present, two are read. A missing list skips the loop.
      for (size_t i = 0; services; ++i) {
        auto entry = services->GetPropertyTree(std::to_string(i));
        if (!entry) break;
        AliasingServiceDefinition definition;
        if (auto key = entry->GetProperty("key/core_InstanceValue")) definition.key = key->Value();
        if (auto type = entry->GetProperty("dataPointAliasingServiceType/core_InstanceValue")) {
          // Former type names are mapped to the current full name; a name that cannot be resolved
          // is kept as it was.
          const TypeInfo* resolved = Utility::ReflectionUtility::GetTypeIncludingFormerNames(type->Value());
          definition.dataPointAliasingServiceType = resolved ? resolved->FullName() : type->Value();
        }
        aliasingServices.push_back(std::move(definition));
      }
    } catch (const std::exception& e) {
      Log::Error(std::string("Unable to read the legacy data point section: ") + e.what());
    }
    cachedDataPointDataProviderConfiguration = CachedDataPointDataProviderConfiguration{};
    cachedDataPointDataProviderConfiguration.defaultSaveToServer = defaultSaveToServerCachedDataProvider;
  }
  currentVersion = FormatVersion;
  return true;
}

}  // namespace Orvandel::DataPoints::Configuration
