#pragma once
// Takes a configuration patch from a parameter of the plug-in manager's
// remote parameter document once the core has started and the plug-ins
// bridge is ready, and again each time the plug-in manager downloads a new
// document. Never delays the start of the services.

#include <string>

#include "core/config/ConfigNode.h"
#include "core/initialization/IRemoteConfigHandler.h"
#include "engine/core/Delegate.h"
#include "engine/core/LifetimeGuard.h"

namespace Orvandel::Initialization {

// The "PluginsRemoteHandlerConfig" section.
class PluginsRemoteHandlerConfig : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "PluginsRemoteHandlerConfig";
  std::string Key() const override { return ConfigKey; }
  std::string coreDiffKey = "CORE_CONFIG_DIFF";
};

class PluginsRemoteConfigHandler : public IRemoteConfigHandler {
 public:
  ~PluginsRemoteConfigHandler() override;
  void Initialize(std::function<void()> configDownloadedCallback) override;
  void Deinitialize(std::function<void()> callback) override;
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  void CoreOnInitializationSucceeded();
  void OnPluginsInitialized();
  void NewPluginManagerRemoteConfigDownloaded();
  void TryApplyPatchFromRemoteConfig();
  void Unsubscribe();

  std::string coreDiffKey;
  // Made on demand, not as member initialisers: a binding reads the guard,
  // which is built last. Every call gives an equal delegate.
  using Handler = ::Engine::Delegate<void()>;
  Handler CoreStartedHandler() { return Handler::Bind(this, &PluginsRemoteConfigHandler::CoreOnInitializationSucceeded); }
  Handler PluginsReadyHandler() { return Handler::Bind(this, &PluginsRemoteConfigHandler::OnPluginsInitialized); }
  Handler NewDocumentHandler() {
    return Handler::Bind(this, &PluginsRemoteConfigHandler::NewPluginManagerRemoteConfigDownloaded);
  }

  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::Initialization
