#include "core/initialization/PluginsRemoteConfigHandler.h"

#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "core/config/Config.h"
#include "core/config/ConfigTools.h"

namespace Orvandel::Initialization {

// Deinitialize takes the subscriptions back. A handler dropped without it
// still leaves the core's start event, which outlives every core run; the
// plug-in events go with their service, and the bindings are dead anyway.
// No Core accessor here: it would set a new core up in the middle of a reset.
PluginsRemoteConfigHandler::~PluginsRemoteConfigHandler() {
  Core::InitializationSucceeded() -= CoreStartedHandler();
}

void PluginsRemoteConfigHandler::Initialize(std::function<void()> configDownloadedCallback) {
  auto config = Core::Config();
  auto section = config ? config->GetDeserializedPropertyTree<PluginsRemoteHandlerConfig>(
                              PluginsRemoteHandlerConfig::ConfigKey)
                        : nullptr;
  coreDiffKey = section ? section->coreDiffKey : std::string();
  if (!coreDiffKey.empty()) Core::InitializationSucceeded() += CoreStartedHandler();
  if (configDownloadedCallback) configDownloadedCallback();
}

void PluginsRemoteConfigHandler::Deinitialize(std::function<void()> callback) {
  Unsubscribe();
  if (callback) callback();
}

void PluginsRemoteConfigHandler::Unsubscribe() {
  Core::InitializationSucceeded() -= CoreStartedHandler();
  if (IPluginsService* plugins = Core::Plugins()) {
    plugins->Initialized() -= PluginsReadyHandler();
    if (auto* config = plugins->Config()) config->NewConfigDownloaded() -= NewDocumentHandler();
  }
}

void PluginsRemoteConfigHandler::CoreOnInitializationSucceeded() {
  IPluginsService* plugins = Core::Plugins();
  if (!plugins) return;
  if (plugins->IsInitialized()) {
    OnPluginsInitialized();
  } else {
    plugins->Initialized() += PluginsReadyHandler();
  }
}

void PluginsRemoteConfigHandler::OnPluginsInitialized() {
  IPluginsService* plugins = Core::Plugins();
  if (plugins) plugins->Initialized() -= PluginsReadyHandler();
  TryApplyPatchFromRemoteConfig();
  if (plugins)
    if (auto* config = plugins->Config()) config->NewConfigDownloaded() += NewDocumentHandler();
}

void PluginsRemoteConfigHandler::NewPluginManagerRemoteConfigDownloaded() { TryApplyPatchFromRemoteConfig(); }

void PluginsRemoteConfigHandler::TryApplyPatchFromRemoteConfig() {
  IPluginsService* plugins = Core::Plugins();
  if (!plugins || !plugins->Config()) return;
  const std::string text = plugins->Config()->GetParameter(coreDiffKey, "");
  if (!text.empty()) ::Orvandel::Config::ConfigTools::ApplyPatch(text, true);
}

}  // namespace Orvandel::Initialization
