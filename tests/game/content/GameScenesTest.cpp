#include <gtest/gtest.h>

#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "combat/presentation/FootStepsManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fight/HUDController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIManager.h"
#include "engine/core/RunWide.h"
#include "game/GameContent.h"
#include "game/content/GameScenes.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/VARNManagers.h"
#include "screens/clans/ClanManager.h"
#include "screens/hub/LoadingIndicatorController.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/modes/ModesMapPopupController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace {

using Quenthal::SharedManager;
using Quenthal::VARNScenesManager;

// The game as it starts: the start-up scene, then the hub through a change.
// Offline game mode lets the change pass its save and bundle waits without
// a module core.
class GameScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    SharedManager::IsOfflineGameMode = true;
    Quenthal::RegisterGameContent();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
    host.Step();
    scenes = VARNScenesManager::Instance();
    ASSERT_NE(scenes, nullptr);
  }
  void TearDown() override {
    Engine::RunWideState::Reset();
    Engine::Time::SetTimeScale(1);
  }
  void Change(const std::string& scene) {
    scenes->LoadLevel(scene);
    ASSERT_TRUE(host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, 400)) << scene;
  }

  Engine::TestHost host{{.frameTime = 0.05f}};
  VARNScenesManager* scenes = nullptr;
};

TEST_F(GameScenesTest, EverySceneOfTheGameHasABuilder) {
  for (const char* name : {"Main_Scene", "FightScene", "Event", "ChristmasEventScene", "CharacterCreationScene",
                           "IntroScene", "ClientGameScene", "HostGameScene", "CharactersGallery"})
    EXPECT_TRUE(Engine::SceneRegistry::Contains(name)) << name;
}

TEST_F(GameScenesTest, TheSceneManagerHasItsIndicatorsAndTheLoadingContainerSitsInTheCorner) {
  ASSERT_TRUE(scenes->LoadingContainer && scenes->LeftAnchor && scenes->RightAnchor && scenes->TopAnchor &&
              scenes->BottomAnchor);
  EXPECT_TRUE(scenes->downloadIndicatorController);
  EXPECT_TRUE(scenes->SessionFailedIndicator);
  ASSERT_NE(Quenthal::LoadingIndicatorController::Instance(), nullptr);
  const Engine::Vector3 container = scenes->LoadingContainer->GetTransform()->Position();
  EXPECT_FLOAT_EQ(container.x, scenes->RightAnchor->GetTransform()->Position().x);
  EXPECT_FLOAT_EQ(container.y, scenes->BottomAnchor->GetTransform()->Position().y);
  EXPECT_FLOAT_EQ(scenes->RightAnchor->GetTransform()->Position().x -
                      scenes->LeftAnchor->GetTransform()->Position().x,
                  2 * Quenthal::kUIHalfWidth);
  EXPECT_TRUE(scenes->LoadingContainer->ActiveSelf());
  Change("Main_Scene");
  EXPECT_FALSE(scenes->LoadingContainer->ActiveSelf());
}

// The game's own neighbours, end to end: the hub's stand-ins answer the
// change to a fight, and the central state outlives the hub.
TEST_F(GameScenesTest, AChangeFromTheHubToAFightReachesTheHubsManagers) {
  Change("Main_Scene");
  SharedManager* shared = SharedManager::Instance();
  ASSERT_NE(shared, nullptr);
  ASSERT_NE(Quenthal::MenuManager::Instance(), nullptr);
  ASSERT_NE(Quenthal::ModesMapPopupController::Instance(), nullptr);
  auto* heroes = Quenthal::MainMenuCharactersTweens::Instance();
  ASSERT_NE(heroes, nullptr);
  Engine::GameObject* hero = heroes->characters.front()->GetGameObject();
  Engine::GameObject* social = Quenthal::ClanManager::Instance()->socialContainer.Get();
  ASSERT_NE(social, nullptr);
  auto* cleaner = Quenthal::UIBackgroundCleanerController::instance();
  cleaner->Enable();
  Engine::UIManager& ui = Engine::UIManager::Install(host.GetRuntime());
  ui.SetUseMultiTouch(false);

  scenes->LoadLevel("FightScene");
  host.Step();
  EXPECT_FALSE(cleaner->isEnabled);
  EXPECT_EQ(Quenthal::MenuManager::Instance()->TopHudState(), Quenthal::EnumTopHudState::Hidden);
  EXPECT_EQ(Quenthal::VARNBackButtonManager::Instance()->LockCounter(), 1);
  host.Step(8);
  EXPECT_FALSE(hero->ActiveSelf());
  EXPECT_FALSE(social->ActiveSelf());
  ASSERT_TRUE(host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, 400));

  EXPECT_NE(Quenthal::GameManager::Instance(), nullptr);
  EXPECT_EQ(Quenthal::MenuManager::Instance(), nullptr);
  EXPECT_EQ(SharedManager::Instance(), shared);
  EXPECT_TRUE(ui.UseMultiTouch());
  EXPECT_EQ(Quenthal::VARNBackButtonManager::Instance()->LockCounter(), 0);
  EXPECT_EQ(scenes->GetPreviousScene(), "Main_Scene");
}

// The fight scene brings its HUDs, wired to its manager, and its pieces,
// which leave with it: the central state no longer reaches its camera.
TEST_F(GameScenesTest, TheFightSceneWiresItsHUDsAndItsPiecesLeaveWithIt) {
  Change("Main_Scene");
  Change("FightScene");
  auto* fight = Quenthal::GameManager::Instance();
  ASSERT_NE(fight, nullptr);
  for (Quenthal::HUDController* hud : {fight->HUDPlayerController.Get(), fight->HUDEnemyController.Get()}) {
    ASSERT_NE(hud, nullptr);
    EXPECT_NE(hud->ComboCounter.Get(), nullptr);
    EXPECT_NE(hud->avatars.Get(), nullptr);
  }
  EXPECT_NE(fight->HUDPlayerController.Get(), fight->HUDEnemyController.Get());
  EXPECT_NE(fight->timerInGameplay.Get(), nullptr);
  EXPECT_NE(Quenthal::FootStepsManager::Instance(), nullptr);
  EXPECT_TRUE(Quenthal::SharedManagerNeighbours::HideKeyboard);

  // Straight to another scene: the scene change's save waits are not what
  // this looks at.
  ASSERT_TRUE(Engine::SceneManager::LoadScene("Event"));
  host.Step();
  EXPECT_EQ(Quenthal::GameManager::Instance(), nullptr);
  EXPECT_EQ(Quenthal::FootStepsManager::Instance(), nullptr);
  EXPECT_FALSE(Quenthal::SharedManagerNeighbours::HideKeyboard);
}

}  // namespace
