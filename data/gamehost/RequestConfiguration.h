#pragma once
// The request settings every endpoint without its own configuration uses.

#include <cstdint>

#include "data/gamehost/EndpointConfiguration.h"

namespace Orvandel::GameHost::Configuration {

struct RequestConfiguration {
  int32_t timeoutSeconds = 30;
  bool retryRequestOnFailure = true;
  float retryDelaySeconds = 3.0f;
  uint32_t retryLimit = 3;

  // A custom endpoint configuration as it is; otherwise the endpoint's name
  // with these four values.
  EndpointConfiguration MergeEndpointConfiguration(const EndpointConfiguration& endpoint) const {
    if (endpoint.useCustomConfiguration) return endpoint;
    EndpointConfiguration merged(endpoint.endpointName, true);
    merged.timeoutSeconds = timeoutSeconds;
    merged.retryRequestOnFailure = retryRequestOnFailure;
    merged.retryDelaySeconds = retryDelaySeconds;
    merged.retryLimit = retryLimit;
    return merged;
  }
};

}  // namespace Orvandel::GameHost::Configuration
