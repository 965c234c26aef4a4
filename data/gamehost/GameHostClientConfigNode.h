#pragma once
// The "gameHostClient" section: where the game-host server is, how requests
// are signed and how each endpoint is called. The address, the secret and
// the signing format are configuration only; the shipped values are
// placeholders.

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ConfigNode.h"
#include "data/gamehost/EndpointConfiguration.h"
#include "data/gamehost/RequestConfiguration.h"
#include "data/gamehost/RequestParameter.h"

namespace Orvandel::GameHost::Configuration {

class GameHostClientConfigNode : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "gameHostClient";
  static constexpr const char* DefaultAssetName = "Game Host Client Config Node";
  static constexpr uint32_t FormatVersion = 1;

  std::string Key() const override { return ConfigKey; }
  // Resolves a former transport class name to its current one.
  bool Validate() override;
  // Brings a section of an older format up to date; true when it changed.
  bool UpgradeVersion();

  std::string webRequestType = "Orvandel.GameHost.GameHostEngineWebRequest";
  std::string serverEndpointUrlFormat = "https://game-host.placeholder.invalid/api/{0}";
  EndpointConfiguration startSessionEndpointConfiguration{"StartSession", true};
  EndpointConfiguration validateSessionEndpointConfiguration{"ValidateSession", true};
  RequestConfiguration defaultEndpointConfiguration;
  std::string authenticationStringFormat = "{0}:placeholder-auth-format:{1}";
  uint32_t randomStringLength = 16;
  std::string authenticationSecretKey = "PLACEHOLDER-SHARED-SECRET-31CHR";
  bool startSessionOnInitialize = false;
  std::vector<RequestParameter> customParameters;

  // Not part of the JSON form: the format upgrade only.
  uint32_t currentVersion = FormatVersion;
  int32_t requestTimeoutSeconds = 30;
};

}  // namespace Orvandel::GameHost::Configuration
