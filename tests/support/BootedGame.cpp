/*
 * Two-step teardown of a game booted inside a test: the first call ends the running game, the
 * second clears process-wide settings that would otherwise reach the next test.
 */
#include "tests/support/BootedGame.h"

#include "app/scenes/VARNScenesManager.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsNeighbours.h"
#include "core/logging/EngineConsole.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "net/server/Client.h"
#include "sdk/manager/PluginManager.h"

namespace TestSupport {

void QuitBootedGame(Engine::Runtime& runtime) {
  if (auto* scenes = Quenthal::VARNScenesManager::Instance()) scenes->StopChangingScenes();
  // The scale is process-wide, so a test that changed it would pass its value on.
  Engine::Time::SetTimeScale(1);
  Engine::ContentBundle::UnloadAllAssetBundles(true);
  runtime.Shutdown();
  Orvandel::Core::Reset();
}

void ForgetBoot() {
  Orvandel::EngineConsole::StopRoutingEngineLog();
  DownloadAssetsManagerSpace::DownloadAssetsNeighbours::Reset();
  PM::PluginManager::SetBackend(nullptr);
  OPLUX::Client::Reset();
}

}  // namespace TestSupport
