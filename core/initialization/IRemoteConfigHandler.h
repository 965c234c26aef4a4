#pragma once

#include "engine/core/StdFunction.h"

namespace Orvandel::Initialization {

// Fetches a change to the configuration from outside the application while
// or before the core's services start.
class IRemoteConfigHandler {
 public:
  virtual ~IRemoteConfigHandler() = default;
  // The callback (may be empty) runs once the remote configuration is in.
  virtual void Initialize(std::function<void()> configDownloadedCallback) = 0;
  virtual void Deinitialize(std::function<void()> callback) = 0;
};

}  // namespace Orvandel::Initialization
