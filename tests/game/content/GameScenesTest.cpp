/*
 * Boots the game from its first scene and drives it through scene changes, checking what a change
 * brings in, what it takes away and what outlives it. The fixture loads the start-up scene and
 * keeps the scenes manager it finds there; the tests then ask that manager for the hub or the
 * fight and step the host until the static changing flag drops. Managers are looked up through
 * their static Instance calls, so a null there is how a test sees that a manager left with its
 * scene. Those statics outlast a single test, which is why run-wide state is reset both before and
 * after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/FootStepsManager.h"
#include "combat/presentation/HUDController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "game/GameContent.h"
#include "game/content/GameScenes.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/VARNManagers.h"
#include "screens/clans/ClanManager.h"
#include "screens/hub/LoadingIndicatorController.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/SessionFailedIndicatorController.h"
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
  // The order matters: the reset comes first so it cannot undo the offline flag, the content is
  // registered before a scene is loaded by name, and one step runs before the manager is looked
  // up.
  void SetUp() override {
    Engine::RunWideState::Reset();
    SharedManager::IsOfflineGameMode = true;
    Quenthal::RegisterGameContent();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
    host.Step();
    scenes = VARNScenesManager::Instance();
    ASSERT_NE(scenes, nullptr);
  }
  // The time scale is set back to 1 so that the next test starts at normal speed, whatever the
  // scenes did to it.
  void TearDown() override {
    Engine::RunWideState::Reset();
    Engine::Time::SetTimeScale(1);
  }
  // LoadLevel only starts the change; the work happens over the following steps, so the helper
  // runs the host until the changing flag drops or the limit of 400 is reached. The assertion
  // leaves only this helper, not the test that called it.
  void Change(const std::string& scene) {
    scenes->LoadLevel(scene);
    ASSERT_TRUE(host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, 400)) << scene;
  }

  // At 0.05 s a frame, one second of game time is 20 steps and the Step(8) used below is 0.4 s.
  Engine::TestHost host{{.frameTime = 0.05f}};
  VARNScenesManager* scenes = nullptr;
};

// This asks the registry for the names only and builds none of the scenes. The checks are
// non-fatal, so one run reports every missing name.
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
  // The corner is the bottom right one: x comes from the right anchor and y from the bottom
  // anchor.
  const Engine::Vector3 container = scenes->LoadingContainer->GetTransform()->Position();
  EXPECT_FLOAT_EQ(container.x, scenes->RightAnchor->GetTransform()->Position().x);
  EXPECT_FLOAT_EQ(container.y, scenes->BottomAnchor->GetTransform()->Position().y);
  EXPECT_FLOAT_EQ(scenes->RightAnchor->GetTransform()->Position().x -
                      scenes->LeftAnchor->GetTransform()->Position().x,
                  2 * Quenthal::kUIHalfWidth);
  // The container is on from the start-up scene and the first finished change turns it off, so the
  // order of these two checks around Change matters.
  EXPECT_TRUE(scenes->LoadingContainer->ActiveSelf());
  Change("Main_Scene");
  EXPECT_FALSE(scenes->LoadingContainer->ActiveSelf());
}

TEST_F(GameScenesTest, TheFailedStartOverlayShowsInFrontOfEverythingTakesEveryTouchAndItsButtonHidesIt) {
  Quenthal::SessionFailedIndicatorController* overlay = scenes->SessionFailedIndicator.Get();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->noInternetLabel && overlay->dimmer && overlay->LaunchOfflineButton && overlay->Container &&
              overlay->collectedGoldAmount);
  EXPECT_FALSE(overlay->IsShown()) << "hidden at start";
  EXPECT_EQ(overlay->noInternetLabel->LocalizedStringKey(), "ID_INTERNET_NOT_REACHABLE");

  overlay->ShowNoInternetContent();
  host.StepSeconds(0.4f);
  ASSERT_TRUE(overlay->IsShown());
  // A smaller depth is nearer to the viewer, so the dimmer has to lie below -300 to cover what is
  // drawn there.
  EXPECT_LT(overlay->dimmer->Depth(), -300) << "in front of the popups and the transitions";

  Engine::UIManager& ui = Engine::UIManager::Install(host.GetRuntime());
  // The points lie one pixel inside two opposite corners of the 1280 by 720 screen. A rectangular
  // area that takes both also covers everything between them.
  for (const Engine::Vector2 point : {Engine::Vector2{1, 1}, Engine::Vector2{1279, 719}}) {
    const auto hit = ui.HitTest(point);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->area->GetGameObject(), overlay->dimmer->GetGameObject());
  }
  Engine::GameObject* button = overlay->LaunchOfflineButton.Get();
  auto* camera = Engine::GameObject::Find(Quenthal::kUICamera)->GetComponent<Engine::Camera>();
  // HitTest works in screen points while the button's transform is in world units, so the UI
  // camera converts the place first. Were the button behind the dimmer, the hit would return the
  // dimmer instead.
  const Engine::Vector3 at = camera->WorldToScreenPoint(button->GetTransform()->Position());
  const auto hit = ui.HitTest({at.x, at.y});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->area->GetGameObject(), button) << "the button is in front of the dimmer";

  // Offline play already runs here, so the launch itself changes nothing;
  // the overlay still goes.
  button->GetComponent<Engine::UIItem>()->SimulateClick();
  host.StepSeconds(0.3f);
  EXPECT_FALSE(overlay->IsShown());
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
  // Both objects belong to the hub, so these raw pointers may be used only until the fight scene
  // replaces it.
  Engine::GameObject* hero = heroes->containerPlayer1->GetGameObject();
  Engine::GameObject* social = Quenthal::ClanManager::Instance()->socialContainer.Get();
  ASSERT_NE(social, nullptr);
  auto* cleaner = Quenthal::UIBackgroundCleanerController::instance();
  // The cleaner is switched on, and multi-touch off below, so that the opposite values seen later
  // can only come from the scene change.
  cleaner->Enable();
  Engine::UIManager& ui = Engine::UIManager::Install(host.GetRuntime());
  ui.SetUseMultiTouch(false);

  // LoadLevel is called directly instead of through Change because the next checks look at the
  // middle of the change.
  scenes->LoadLevel("FightScene");
  host.Step();
  EXPECT_FALSE(cleaner->isEnabled);
  // The bar slides out; the hub goes before the slide could end.
  EXPECT_EQ(Quenthal::MenuManager::Instance()->currentTopHudState(), Quenthal::EnumTopHudState::Tweening);
  // The change holds one lock on the back button while it runs. The counter must be back at 0 at
  // the end, or the button would stay locked in the fight.
  EXPECT_EQ(Quenthal::VARNBackButtonManager::Instance()->LockCounter(), 1);
  host.Step(8);
  EXPECT_FALSE(hero->ActiveSelf());
  EXPECT_FALSE(social->ActiveSelf());
  ASSERT_TRUE(host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, 400));

  EXPECT_NE(Quenthal::GameManager::Instance(), nullptr);
  EXPECT_EQ(Quenthal::MenuManager::Instance(), nullptr);
  // The same pointer as before the change shows that the central state was kept, not built anew.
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
  // HideKeyboard is set while the fight scene is up and must be unset once it has gone, as checked
  // at the end.
  EXPECT_TRUE(Quenthal::SharedManagerNeighbours::HideKeyboard);

  // Straight to another scene: the scene change's save waits are not what
  // this looks at.
  ASSERT_TRUE(Engine::SceneManager::LoadScene("Event"));
  // One step after the load lets the old scene's objects go before the instances are read.
  host.Step();
  EXPECT_EQ(Quenthal::GameManager::Instance(), nullptr);
  EXPECT_EQ(Quenthal::FootStepsManager::Instance(), nullptr);
  EXPECT_FALSE(Quenthal::SharedManagerNeighbours::HideKeyboard);
}

}  // namespace
