#pragma once
// The story map as the hub shows it: the game booted to its hub through a
// scene change, the fight tutorial behind the player, and, for the tests
// that read the cloud save, online with the module core's save at hand.
// Opens the map on a frontier and closes it as a player does; leaves the
// game offline again, as the hub was reached, for the next test.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "app/popups/VARNBackButtonManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/HubScene.h"
#include "tests/support/TutorialProgressFake.h"

namespace Quenthal::Testing {

class StoryMapHubFixture : public ::testing::Test {
 protected:
  explicit StoryMapHubFixture(bool online) : online_(online) {}

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(BootToHub(host));
    map = ArenaMapPopupController::Instance();
    shared = SharedManager::Instance();
    back = VARNBackButtonManager::Instance();
    ASSERT_TRUE(map && shared && back);
    ASSERT_TRUE(host.RunUntil([this] { return !back->isLocked(); }, 400)) << "the hub settles";
    if (online_) {
      // The story's counts, stars and prestige values live in the module
      // core's save, which an online game writes.
      SharedManager::IsOfflineGameMode = false;
      core.emplace(host);
      ASSERT_NE(core->data, nullptr);
    }
    // Over the tutorial the hub made.
    tutorial.emplace(true, true);
  }
  void TearDown() override {
    tutorial.reset();
    core.reset();
    SharedManager::IsOfflineGameMode = true;
    Engine::RunWideState::Reset();
    Engine::Time::SetTimeScale(1);
  }

  // Opens the map on the frontier P; the entrance is left running.
  void Show(int32_t frontier) {
    StoryManager::SetLastPassedLevelMain(frontier);
    map->Show(back->TakeLock("test: story map"));
  }
  // Until the opening, the selector's entrance and the after-opening step are over.
  void Opened() {
    ASSERT_TRUE(host.RunUntil([this] { return !map->isTweening && !back->isLocked(); }, 600));
  }
  void Open(int32_t frontier) {
    Show(frontier);
    ASSERT_NO_FATAL_FAILURE(Opened());
  }
  void Close() {
    map->InitiateHidePopup();
    ASSERT_TRUE(host.RunUntil([this] { return !map->GetGameObject()->ActiveSelf(); }, 300));
  }

  Engine::TestHost host{{.frameTime = 0.05f}};
  std::optional<CloudSaveCore> core;
  std::optional<TutorialProgressFake> tutorial;
  ArenaMapPopupController* map = nullptr;
  SharedManager* shared = nullptr;
  VARNBackButtonManager* back = nullptr;

 private:
  bool online_;
};

}  // namespace Quenthal::Testing
