#pragma once
// The story map's motion tests: the hub's story map (tests/support/StoryMapHub.h)
// on a host whose frames are short enough to read the animations' timings
// from, with the screen's animations, the log and the sounds at hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIManager.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/ArenaMapPopupTweens.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoryMapHub.h"

namespace Quenthal::StoryMapMotion {

class StoryMapMotionFixture : public Testing::StoryMapHubFixture {
 protected:
  using Map = ArenaMapPopupController;
  using Tweens = ArenaMapPopupTweens;

  explicit StoryMapMotionFixture(bool online = false) : StoryMapHubFixture(online) {}

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StoryMapHubFixture::SetUp());
    ASSERT_TRUE(map->tweensController);
    tweens = map->tweensController.Get();
    host.SetFrameTime(kFrame);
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

  static constexpr float kFrame = 0.01f;
  Testing::LogCapture log;
  Tweens* tweens = nullptr;
};

}  // namespace Quenthal::StoryMapMotion
