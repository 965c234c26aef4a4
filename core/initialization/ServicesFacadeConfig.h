#pragma once
// The "servicesFacade" section: how the module core starts.

#include <string>
#include <vector>

#include "core/config/ConfigNode.h"

namespace Orvandel::Initialization {

// Implementation class names per service. The core's implementation lookup
// reads the tree by the services' own key paths; this record only mirrors
// the common ones.
struct ServicesConfig {
  std::string assetsServiceType;
  std::string advertsServiceType;
  std::string audioServiceType;
  std::string dataServiceType;
  std::string localizationServiceType;
  std::string loggerConfiguratorServiceType;
  std::string pluginsServiceType;
  std::string stateServiceType;
  std::string storeServiceType;
  std::string dateTimeServiceType;
};

class ServicesFacadeConfig : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "servicesFacade";
  static constexpr const char* CoreServicesConfigPath = "servicesFacade/servicesConfig";
  std::string Key() const override { return ConfigKey; }

  bool initializeCoreAutomatically = true;
  std::string remoteConfigHandlerTypeName = "Orvandel.Initialization.PluginsRemoteConfigHandler";
  bool waitForRemoteConfig = false;
  std::string coreInitScenePath;
  ServicesConfig servicesConfig;
  std::vector<std::string> ignoredInitializationFailureTypes;
};

// The "diagnostics" section: whether broken invariants raise errors.
class DiagnosticsConfig : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "diagnostics";
  std::string Key() const override { return ConfigKey; }
  bool throwExceptions = true;
};

}  // namespace Orvandel::Initialization
