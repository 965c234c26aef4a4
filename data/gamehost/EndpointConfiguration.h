#pragma once
// How one game-host endpoint is called: time-out and retries.

#include <cstdint>
#include <string>

namespace Orvandel::GameHost::Configuration {

struct EndpointConfiguration {
  EndpointConfiguration() = default;
  EndpointConfiguration(std::string name, bool custom) : endpointName(std::move(name)), useCustomConfiguration(custom) {}

  std::string endpointName;
  bool useCustomConfiguration = false;
  int32_t timeoutSeconds = 10;
  bool retryRequestOnFailure = true;
  float retryDelaySeconds = 3.0f;
  uint32_t retryLimit = 3;
};

}  // namespace Orvandel::GameHost::Configuration
