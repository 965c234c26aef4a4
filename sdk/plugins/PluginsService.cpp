#include "sdk/plugins/PluginsService.h"

#include <cctype>

#include "core/logging/Log.h"
#include "engine/device/Device.h"
#include "sdk/manager/PluginManager.h"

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

std::string PluginsSystem::GetDeviceLocalization() {
  // The region is the culture's last part when that is two letters: "pl-PL",
  // "zh-Hans-CN"; a culture of a language only ("en") names no country.
  const std::string culture = ::Engine::Device::CurrentCultureName();
  const size_t dash = culture.find_last_of("-_");
  if (dash == std::string::npos) return {};
  std::string region = culture.substr(dash + 1);
  if (region.size() != 2) return {};
  for (char& c : region) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return region;
}

bool PluginsVideo::IsAvailable(const std::string& variant) {
  const bool available = ::PM::PluginManager::IsAnyVideoAdAvaileable(variant, false);
  if (available != lastAvailable_) {
    lastAvailable_ = available;
    availabilityChanged_.Raise(available);
  }
  return available;
}

// Debt: the video is not handed to the plug-in manager yet.
void PluginsVideo::Show(const std::string&) { showingFail_.Raise("no video on desktop"); }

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
