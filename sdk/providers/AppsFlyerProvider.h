#pragma once
// The attribution facade: milestone events of the player's value go through
// it to the provider that is installed (the desktop one until another is
// set). Each event carries its value as the property "af_value". Events
// logged before the provider has started wait in a queue, in order, and go
// out when it reports its start (or when a started provider is installed).
// Class-level, main thread; nothing is returned towards the caller.

#include <cstddef>
#include <memory>
#include <string>

#include "sdk/providers/IAppsFlyerBackend.h"

namespace PM {

class AppsFlyerProvider {
 public:
  static constexpr const char* ValueProperty = "af_value";

  static void LogEvent(const std::string& eventName, const std::string& eventValue);

  // Called by a provider once it has started: sends what waited.
  static void NotifyStarted();
  // Events waiting for the provider's start.
  static size_t QueuedCount();

  // Null restores the desktop provider. A started provider receives the
  // queue at once; the queue is kept across providers otherwise.
  static void SetBackend(std::shared_ptr<IAppsFlyerBackend> backend);
  static IAppsFlyerBackend& Backend();
};

}  // namespace PM
