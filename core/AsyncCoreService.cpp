/*
 * Turns a derived service's callback-style start and stop into events: a will-event first, then
 * the derived hook, then the outcome event once the hook calls done, at once or later.
 */
#include "core/AsyncCoreService.h"

#include "core/ServiceTypeName.h"
#include "core/logging/Log.h"

namespace Orvandel {

void AsyncCoreService::Initialize() {
  if (isInitialized_) {
    Log::Warning("Cannot initialize service of type '" + ServiceTypeName(typeid(*this)) + "'. It's already initialized.");
    return;
  }
  willInitialize_.Raise();
  OnInitialize([this](bool result) { OnInitializationFinished(result); });
}

void AsyncCoreService::OnInitializationFinished(bool result) {
  // Set before the event, so handlers that ask IsInitialized() see the new state.
  isInitialized_ = result;
  if (result) {
    initializationSucceeded_.Raise();
  } else {
    initializationFailed_.Raise();
  }
}

void AsyncCoreService::Deinitialize() {
  if (isInitialized_) {
    willDeinitialize_.Raise();
    OnDeinitialize([this] { OnDeinitialized(); });
    return;
  }
  Log::Warning("Cannot deinitialize service of type '" + ServiceTypeName(typeid(*this)) + "'. It is not initialized.");
  // OnDeinitialize is skipped, but listeners still get the closing event.
  isInitialized_ = false;
  deinitialized_.Raise();
}

void AsyncCoreService::OnDeinitialized() {
  isInitialized_ = false;
  deinitialized_.Raise();
}

}  // namespace Orvandel
