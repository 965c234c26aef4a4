#pragma once
// A request waiting for the client's own session to start.

#include <memory>

#include "data/gamehost/GameHostRequestArgs.h"
#include "data/gamehost/GameHostResponse.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::GameHost {

struct GameHostRequestParams {
  std::shared_ptr<GameHostRequestArgs> gameHostRequestArgs;
  // Makes a new reply of the class the caller expects.
  std::function<std::shared_ptr<GameHostResponse>()> responseType;
  std::function<void(std::shared_ptr<GameHostResponse>)> callback;
};

}  // namespace Orvandel::GameHost
