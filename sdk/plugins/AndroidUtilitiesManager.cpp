/*
 * Provides one shared instance, built on first use, whose request to open an application ends in a
 * log line.
 */
#include "sdk/plugins/AndroidUtilitiesManager.h"

#include "core/logging/Log.h"

namespace PM {

AndroidUtilitiesManager& AndroidUtilitiesManager::Instance() {
  static AndroidUtilitiesManager instance;
  return instance;
}

void AndroidUtilitiesManager::OpenApp(const std::string& appId) {
  ::Orvandel::Log::Info("PluginManager: no application to open on the desktop; '" + appId + "' is not opened");
}

}  // namespace PM
