/*
 * Runs a service's start and stop hooks behind isInitialized_, which changes only after the hook
 * returns, so a hook that throws leaves the flag as it was.
 */
#include "core/CoreService.h"

#include "core/logging/Log.h"
#include "core/ServiceTypeName.h"

namespace Orvandel {

void CoreService::Initialize() {
  if (isInitialized_) {
    Log::Warning("Cannot initialize service of type '" + ServiceTypeName(typeid(*this)) + "'. It's already initialized.");
    return;
  }
  OnInitialize();
  isInitialized_ = true;
}

void CoreService::Deinitialize() {
  if (!isInitialized_) {
    Log::Warning("Cannot deinitialize service of type '" + ServiceTypeName(typeid(*this)) + "'. It is not initialized.");
    return;
  }
  OnDeinitialize();
  isInitialized_ = false;
}

}  // namespace Orvandel
