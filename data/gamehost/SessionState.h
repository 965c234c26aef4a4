#pragma once
// A game-host session: its id once started, and whether a start runs.
// Sessions live in memory only.

#include <cstdint>
#include <string>

namespace Orvandel::GameHost {

struct SessionState {
  std::string sessionId;
  bool isStartingSession = false;
  // Failed starts of this session in a row.
  uint32_t startSessionRetryCounter = 0;
};

}  // namespace Orvandel::GameHost
