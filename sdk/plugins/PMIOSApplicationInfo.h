#pragma once
// The installed-apps registry: the list of the maker's applications found
// on the device. The desktop finds none but its own, so its list counts as
// updated once the plug-in manager is ready. Class-wide for the run.

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"

namespace PM {

class PMIOSApplicationInfo {
 public:
  static bool RegisteredAppsUpdated() { return registeredAppsUpdated_; }
  static ::Engine::Event<>& RegisteredAppsUpdatedEvent() { return registeredAppsUpdatedEvent_; }
  // The list is up to date: the flag set, then the event raised.
  static void UpdateRegisteredApps() {
    registeredAppsUpdated_ = true;
    registeredAppsUpdatedEvent_.Raise();
  }

 private:
  static inline bool registeredAppsUpdated_ = false;
  static inline ::Engine::Event<> registeredAppsUpdatedEvent_;

 public:
  static inline ::Engine::RunWide runWide_{registeredAppsUpdated_, registeredAppsUpdatedEvent_};
};

}  // namespace PM
