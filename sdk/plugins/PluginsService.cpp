#include "sdk/plugins/PluginsService.h"

#include "core/logging/Log.h"

namespace PM::CoreModule {

std::string PluginsConfig::GetParameter(const std::string&, const std::string& defaultValue) {
  // No remote or local parameters without the plug-in manager.
  return defaultValue;
}

void PluginsTracking::LogEvent(const std::string& eventName) {
  ::Orvandel::Log::InfoFormat("Tracking event '{0}'", eventName);
}

void PluginsTracking::LogEvent(const std::string& eventName, const std::string& propertiesJson) {
  ::Orvandel::Log::InfoFormat("Tracking event '{0}' {1}", eventName, propertiesJson);
}

void PluginsService::Initialize() {
  if (isInitialized_) {
    ::Orvandel::Log::Warning("Cannot initialize service of type 'PM.CoreModule.PluginsService'. It's already initialized.");
    return;
  }
  // Ready at once: set just before Initialized is raised, and raised once
  // in the bridge's life.
  isInitialized_ = true;
  if (!raisedInitialized_) {
    raisedInitialized_ = true;
    initialized_.Raise();
  }
}

void PluginsService::Deinitialize() {
  if (!isInitialized_) {
    ::Orvandel::Log::Warning("Cannot deinitialize service of type 'PM.CoreModule.PluginsService'. It is not initialized.");
    return;
  }
  isInitialized_ = false;
}

}  // namespace PM::CoreModule
