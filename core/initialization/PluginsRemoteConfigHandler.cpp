#include "core/initialization/PluginsRemoteConfigHandler.h"

#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "core/config/Config.h"
#include "core/config/ConfigTools.h"

namespace Orvandel::Initialization {

// Deinitialize takes the subscriptions back; a handler dropped without it
// goes with the whole core (Core::Reset), whose events go too.
PluginsRemoteConfigHandler::~PluginsRemoteConfigHandler() = default;

void PluginsRemoteConfigHandler::Initialize(std::function<void()> configDownloadedCallback) {
  auto config = Core::Config();
  auto section = config ? config->GetDeserializedPropertyTree<PluginsRemoteHandlerConfig>(
                              PluginsRemoteHandlerConfig::ConfigKey)
                        : nullptr;
  coreDiffKey = section ? section->coreDiffKey : std::string();
  if (!coreDiffKey.empty()) Core::InitializationSucceeded() += onCoreStarted_;
  if (configDownloadedCallback) configDownloadedCallback();
}

void PluginsRemoteConfigHandler::Deinitialize(std::function<void()> callback) {
  Unsubscribe();
  if (callback) callback();
}

void PluginsRemoteConfigHandler::Unsubscribe() {
  Core::InitializationSucceeded() -= onCoreStarted_;
  if (IPluginsService* plugins = Core::Plugins()) {
    plugins->Initialized() -= onPluginsInitialized_;
    if (auto* config = plugins->Config()) config->NewConfigDownloaded() -= onNewDocument_;
  }
}

void PluginsRemoteConfigHandler::CoreOnInitializationSucceeded() {
  IPluginsService* plugins = Core::Plugins();
  if (!plugins) return;
  if (plugins->IsInitialized()) {
    OnPluginsInitialized();
  } else {
    plugins->Initialized() += onPluginsInitialized_;
  }
}

void PluginsRemoteConfigHandler::OnPluginsInitialized() {
  IPluginsService* plugins = Core::Plugins();
  if (plugins) plugins->Initialized() -= onPluginsInitialized_;
  TryApplyPatchFromRemoteConfig();
  if (plugins)
    if (auto* config = plugins->Config()) config->NewConfigDownloaded() += onNewDocument_;
}

void PluginsRemoteConfigHandler::NewPluginManagerRemoteConfigDownloaded() { TryApplyPatchFromRemoteConfig(); }

void PluginsRemoteConfigHandler::TryApplyPatchFromRemoteConfig() {
  IPluginsService* plugins = Core::Plugins();
  if (!plugins || !plugins->Config()) return;
  const std::string text = plugins->Config()->GetParameter(coreDiffKey, "");
  if (!text.empty()) ::Orvandel::Config::ConfigTools::ApplyPatch(text, true);
}

}  // namespace Orvandel::Initialization
