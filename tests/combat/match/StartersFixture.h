#pragma once
// The fight starters' fixture: the central state and the scene manager on a
// started core with a cloud save, scripted draws and remote values, and the
// fight's scene change read back.

#include <gtest/gtest.h>

#include <memory>

#include "app/scenes/VARNScenesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {

class Starters : public CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    // The core has read its configuration: the game's own resources from here.
    Engine::Resources::SetRoot({});
    Engine::Random::SetSource(random);
    scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  }
  void TearDown() override {
    Engine::Random::SetSource(nullptr);
    Engine::Time::SetTimeScale(1);
    CloudSaveFixture::TearDown();
  }

  // Runs the job the fight's scene change was given.
  void RunLoadingJob() {
    ASSERT_TRUE(scenes->synchronousJobWhileLoading);
    scenes->synchronousJobWhileLoading();
  }
  bool FightRequested() const {
    return VARNScenesManager::IsWhileChangingScene && VARNScenesManager::newScene == "FightScene";
  }

  Testing::RemoteParametersFake remote;
  std::shared_ptr<Engine::ScriptedRandom> random = std::make_shared<Engine::ScriptedRandom>();
  VARNScenesManager* scenes = nullptr;
  SharedManager* shared = nullptr;
};

}  // namespace Quenthal::Testing
