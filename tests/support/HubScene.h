#pragma once
// The game started as a player starts it, run-wide state reset first, and
// its hub reached through a real scene change. Offline, so no core service
// is asked for; a test that needs the core's save turns that off after.
// Fatal failures are the caller's to check (ASSERT_NO_FATAL_FAILURE).

#include <gtest/gtest.h>

#include "app/scenes/VARNScenesManager.h"
#include "engine/core/RunWide.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/GameContent.h"
#include "game/content/GameScenes.h"
#include "state/SharedManager.h"

namespace Quenthal::Testing {

inline void BootToHub(Engine::TestHost& host) {
  Engine::RunWideState::Reset();
  SharedManager::IsOfflineGameMode = true;
  RegisterGameContent();
  ASSERT_TRUE(Engine::SceneManager::LoadScene(kFirstScene));
  host.Step();
  ASSERT_NE(VARNScenesManager::Instance(), nullptr);
  VARNScenesManager::Instance()->LoadLevel(kHubScene);
  ASSERT_TRUE(host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, 400)) << "the hub loads";
}

}  // namespace Quenthal::Testing
