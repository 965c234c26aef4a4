#pragma once
// One request to the game-host server, as the caller makes it: the endpoint,
// the form of text fields and the transfer options.

#include <cstdint>
#include <optional>
#include <string>

#include "data/gamehost/EndpointConfiguration.h"
#include "engine/net/HttpForm.h"

namespace Orvandel::GameHost {

class GameHostRequestArgs {
 public:
  GameHostRequestArgs() = default;
  GameHostRequestArgs(Configuration::EndpointConfiguration endpoint, ::Engine::HttpForm form)
      : endpointConfiguration(std::move(endpoint)), parameters(std::move(form)) {}

  Configuration::EndpointConfiguration endpointConfiguration;
  std::string requestApiUrlFormat;  // set by the client
  // The request form; nothing is a missing form.
  std::optional<::Engine::HttpForm> parameters;
  bool acceptCompressedResponse = false;
  bool compressRequest = false;
  bool useSeparateSession = false;

  const std::string& EndpointName() const { return endpointConfiguration.endpointName; }
  int32_t Timeout() const { return endpointConfiguration.timeoutSeconds; }
  // requestApiUrlFormat with {0} replaced by the endpoint name.
  std::string CreateRequestUrl() const;

  // The form as the caller made it (with the session id), before the
  // per-attempt fields; every attempt is built from it afresh.
  std::optional<::Engine::HttpForm> attemptBase;
  // Failed attempts of this request so far.
  uint32_t webRequestErrorRetryCounter = 0;
};

}  // namespace Orvandel::GameHost
