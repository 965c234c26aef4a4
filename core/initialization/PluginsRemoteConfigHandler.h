#pragma once
// Takes a configuration patch from a parameter of the plug-in manager's
// remote parameter document once the core has started and the plug-ins
// bridge is ready, and again each time the plug-in manager downloads a new
// document. Never delays the start of the services.

#include <string>

#include "core/config/ConfigNode.h"
#include "core/initialization/IRemoteConfigHandler.h"
#include "engine/core/Delegate.h"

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

 private:
  void CoreOnInitializationSucceeded();
  void OnPluginsInitialized();
  void NewPluginManagerRemoteConfigDownloaded();
  void TryApplyPatchFromRemoteConfig();
  void Unsubscribe();

  std::string coreDiffKey;
  using Handler = ::Engine::Delegate<void()>;
  Handler onCoreStarted_ = Handler::Bind(this, &PluginsRemoteConfigHandler::CoreOnInitializationSucceeded);
  Handler onPluginsInitialized_ = Handler::Bind(this, &PluginsRemoteConfigHandler::OnPluginsInitialized);
  Handler onNewDocument_ = Handler::Bind(this, &PluginsRemoteConfigHandler::NewPluginManagerRemoteConfigDownloaded);
};

}  // namespace Orvandel::Initialization
