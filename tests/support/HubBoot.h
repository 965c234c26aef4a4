#pragma once
// The game started as a player starts it, run-wide state reset first, and
// its hub reached through a real scene change. Offline, so no core service
// is asked for. Shared by the tests (HubScene.h) and the benchmarks.

#include <memory>
#include <optional>

#include "app/scenes/VARNScenesManager.h"
#include "engine/core/RunWide.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/GameContent.h"
#include "game/content/GameScenes.h"
#include "state/SharedManager.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TutorialProgressFake.h"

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

// The hub reached in a host of its own at 60 frames a second, the game's
// run-wide state reset when it goes. With the tutorial done, its tracks are
// set before the game boots, so the hub opens as a seasoned player's does.
class OpenedHub {
 public:
  explicit OpenedHub(bool tutorialDone = false) {
    if (tutorialDone) tutorial.emplace(true, true);
    reached = ReachHub(host);
  }
  ~OpenedHub() {
    core_.reset();
    Engine::RunWideState::Reset();
  }
  OpenedHub(const OpenedHub&) = delete;
  OpenedHub& operator=(const OpenedHub&) = delete;

  // The cloud save (story levels, skill points) is kept only with the core
  // up: starts it on this host and takes the game online, as a player's game
  // is once the data service runs. Whether the core started. Its users link
  // ShippedCoreHost.cpp.
  bool GoOnline() {
    core_ = std::make_unique<ShippedCoreHost>(host);
    if (!core_->Started()) return false;
    SharedManager::IsOfflineGameMode = false;
    return true;
  }

  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  std::optional<TutorialProgressFake> tutorial;
  bool reached = false;

 private:
  std::unique_ptr<ShippedCoreHost> core_;
};

}  // namespace Quenthal::Testing
