#pragma once
// The cloud client's section "TarvoskCloud" of the core configuration. The
// environment picks the endpoint base and the application id and code; the
// code only salts the socket's authentication and is never sent or logged.
// The built-in endpoints are placeholders ("….invalid"), with which the
// client stays offline; QUENTHAL_CLOUD_SERVER names a server to use as Local.

#include <cstdint>
#include <string>

#include "core/config/ConfigNode.h"

namespace TarvoskCloud {

class Config : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "TarvoskCloud";
  static constexpr const char* ServerOverrideVariable = "QUENTHAL_CLOUD_SERVER";

  enum class Environment : int32_t { Alpha = 0, Test = 1, Production = 2, Local = 3 };

  std::string Key() const override { return ConfigKey; }

  std::string dataContainerKey;
  Environment environment = Environment::Alpha;
  std::string testApplicationId = "0";
  std::string testApplicationCode;
  std::string productionApplicationId = "0";
  std::string productionApplicationCode;
  std::string localApplicationId = "0";
  std::string localApplicationCode;
  std::string localhost = "ws://127.0.0.1:4000";
  bool disconnectOnEnterBackground = true;
  // The endpoint bases of Alpha, Test and Production (secure WebSocket
  // addresses without a path): deployment settings.
  std::string alphaServer = "wss://alpha.cloud.placeholder.invalid";
  std::string testServer = "wss://test.cloud.placeholder.invalid";
  std::string productionServer = "wss://cluster.cloud.placeholder.invalid";
};

// Registers the section's fields (again after a core reset dropped them).
void RegisterCloudConfigType();

}  // namespace TarvoskCloud
