#include "sdk/manager/DesktopPluginManagerBackend.h"

#include "core/logging/Log.h"
#include "sdk/manager/PluginManager.h"

namespace PM {

void DesktopPluginManagerBackend::Start() {
  started_ = true;
  ::Orvandel::Log::Info("Plug-in manager started (desktop: no remote parameters)");
  PluginManager::NotifyReady();
}

void DesktopPluginManagerBackend::CacheAdWithVariant(const std::string& adVariant) {
  ::Orvandel::Log::Info([&] { return "No ads on the desktop; nothing cached for variant '" + adVariant + "'"; });
}

}  // namespace PM
