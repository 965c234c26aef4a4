#pragma once
// Push notifications on desktop builds, where there are none: the token
// stays empty and the device never registers.

#include <string>

#include "core/services/IPluginsService.h"
#include "engine/core/Event.h"

namespace PM::CoreModule {

class PluginsPushNotification : public IPushNotification {
 public:
  std::string PushToken() override { return {}; }
  ::Engine::Event<const std::string&>& RegisterForPushNotifications() override { return registered_; }

 private:
  ::Engine::Event<const std::string&> registered_;
};

}  // namespace PM::CoreModule
