#pragma once
// The game started as a player starts it, run-wide state reset first, and
// its hub reached through a real scene change. Offline, so no core service
// is asked for. Shared by the tests (HubScene.h) and the benchmarks.

#include "app/scenes/VARNScenesManager.h"
#include "engine/core/RunWide.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/GameContent.h"
#include "game/content/GameScenes.h"
#include "state/SharedManager.h"

namespace Quenthal::Testing {

// Whether the hub was reached within 400 frames of the change.
inline bool ReachHub(Engine::TestHost& host) {
  Engine::RunWideState::Reset();
  SharedManager::IsOfflineGameMode = true;
  RegisterGameContent();
  if (!Engine::SceneManager::LoadScene(kFirstScene)) return false;
  host.Step();
  VARNScenesManager* scenes = VARNScenesManager::Instance();
  if (!scenes) return false;
  scenes->LoadLevel(kHubScene);
  return host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, 400);
}

}  // namespace Quenthal::Testing
