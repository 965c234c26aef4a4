#pragma once
// Error codes of game-host requests: the client's own and the server's.

#include <cstdint>
#include <string>

namespace Orvandel::GameHost {

struct GameHostRequestError {
  static constexpr int32_t InvalidGameHostClientState = 1;
  static constexpr int32_t WebRequestError = 50;
  static constexpr int32_t EstablishingSessionError = 60;
  static constexpr int32_t InvalidResponseFormat = 70;
  static constexpr int32_t InvalidRequestParameters = 100;
  static constexpr int32_t InvalidSession = 105;
  static constexpr int32_t UnableToStartSession = 10500;

  // Empty for a code without a message.
  static std::string GetMessage(int32_t code);
};

}  // namespace Orvandel::GameHost
