#pragma once
// The story map as the hub shows it, with the fight tutorial behind the
// player (online when the test reads the cloud save), on a host whose frames are short enough to read the
// animations' timings from.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/records/StoryManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIManager.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/ArenaMapPopupTweens.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/HubScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TutorialProgressFake.h"

namespace Quenthal::StoryMapMotion {

class StoryMapMotionFixture : public ::testing::Test {
 protected:
  using Map = ArenaMapPopupController;
  using Tweens = ArenaMapPopupTweens;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Testing::BootToHub(host));
    map = Map::Instance();
    back = VARNBackButtonManager::Instance();
    ASSERT_TRUE(map && back && map->tweensController);
    tweens = map->tweensController.Get();
    ASSERT_TRUE(host.RunUntil([this] { return !back->isLocked(); }, 400)) << "the hub settles";
    if (online_) {
      // The skill points and the prestige values live in the module core's
      // save, which an online game writes.
      SharedManager::IsOfflineGameMode = false;
      core.emplace(host);
      ASSERT_NE(core->data, nullptr);
    }
    tutorial.emplace(true, true);
    host.SetFrameTime(kFrame);
  }
  void TearDown() override {
    tutorial.reset();
    core.reset();
    // Offline again, as the hub was reached: the next test's managers start so.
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
  void Close() {
    map->InitiateHidePopup();
    ASSERT_TRUE(host.RunUntil([this] { return !map->GetGameObject()->ActiveSelf(); }, 300));
  }
  void Run(double seconds) { host.StepSeconds(seconds); }

  static bool Active(const Engine::Handle<Engine::Transform>& t) { return t && t->GetGameObject()->ActiveSelf(); }
  static bool Active(const Engine::Handle<Engine::GameObject>& o) { return o && o->ActiveSelf(); }
  bool InputOn() { return Engine::UIManager::Install(host.GetRuntime()).InputEnabled(); }
  std::vector<std::string> OneShots() {
    std::vector<std::string> clips;
    for (const auto& c : Engine::AudioSystem::Install(host.GetRuntime()).Recorder()->Log())
      if (c.kind == Engine::AudioCommand::Kind::OneShot) clips.push_back(c.clip);
    return clips;
  }

  explicit StoryMapMotionFixture(bool online = false) : online_(online) {}

  static constexpr float kFrame = 0.01f;
  Engine::TestHost host{{.frameTime = 0.05f}};
  std::optional<Testing::CloudSaveCore> core;
  std::optional<Testing::TutorialProgressFake> tutorial;
  Testing::LogCapture log;
  Map* map = nullptr;
  Tweens* tweens = nullptr;
  VARNBackButtonManager* back = nullptr;

 private:
  bool online_;
};

}  // namespace Quenthal::StoryMapMotion
