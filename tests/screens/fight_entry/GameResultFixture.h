#pragma once
// The fight result screen's surroundings as a fight's end finds them: the
// shipped core and popup framework, the shared state, tutorial, mentor,
// chest and reward managers, the scenes manager, the shipped icon pool and an
// idle fight manager, with a single-player story fight and no daily fights
// used. Each test file sets the tutorial tracks and progress it needs.

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "screens/chests/ChestManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedIconPool.h"

namespace Quenthal::GameResultTests {

class GameResultFixture : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    PopupFixture::SetUp();
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
    Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    Engine::GameObject::Create("Rewards")->AddComponent<GMCalculator::LevelRewards>();
    scenes = managersObject->GetComponent<VARNScenesManager>();
    if (!scenes) scenes = managersObject->AddComponent<VARNScenesManager>();
    pool = Testing::MakeShippedIconPool();
    {
      Engine::Runtime::BuildScope scope(host.GetRuntime());
      fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
      fight->SetEnabled(false);
    }
    // The tutorial's start, which loads its tracks, runs before a test sets them.
    host.Step();
    SharedManager::SetstoryModeDailyFights(0);
    CurrentFight::CurrentGameMode = GameMode::SinglePlayer;
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
  }
  void TearDown() override {
    if (scenes) scenes->StopChangingScenes();
    Engine::Tweens::KillAll();
    PopupFixture::TearDown();
    Orvandel::Core::Reset();
  }

  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake remote;
  TestSupport::NetworkReachabilityFake internet;
  Testing::LogCapture log;
  SharedManager* shared = nullptr;
  TutorialManager* tutorial = nullptr;
  MentorController* mentor = nullptr;
  // By handle: a test that leaves for a scene the process has a builder of
  // (an earlier test registered the game's) takes this object with it.
  Engine::Handle<VARNScenesManager> scenes;
  ItemIconManager* pool = nullptr;
  GameManager* fight = nullptr;
};

}  // namespace Quenthal::GameResultTests
