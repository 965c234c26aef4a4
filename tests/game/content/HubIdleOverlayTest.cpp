/*
 * Starts the game with the idle overlay enabled by remote parameters, moves to the hub, lets time
 * pass without input and checks that the overlay appears and takes the touches. The parameters are
 * set before the content is registered and the scene is loaded, so the overlay finds them when it
 * is built. There is no fixture, so the test resets run-wide state itself at both ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "screens/hub/IdleOverlayController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIManager.h"
#include "engine/core/RunWide.h"
#include "game/GameContent.h"
#include "game/content/SceneChangeContent.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::IdleOverlayController;
using Quenthal::SharedManager;
using Quenthal::VARNScenesManager;

// The hub as the game reaches it; offline game mode lets the change pass its
// save and bundle waits without a module core.
TEST(HubIdleOverlay, ShowsInFrontOfEveryPopupAndTakesTheTouchesOfTheWholeScreen) {
  Engine::TestHost host{{.frameTime = 0.05f}};
  Quenthal::Testing::RemoteParametersFake remote;
  remote.remote[IdleOverlayController::EnabledKey] = "true";
  remote.remote[IdleOverlayController::TimeToIdleKey] = "1";
  // The reset comes before the offline flag is set, so that it clears what earlier tests left and
  // not the flag.
  Engine::RunWideState::Reset();
  SharedManager::IsOfflineGameMode = true;
  Quenthal::RegisterGameContent();
  ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
  host.Step();
  VARNScenesManager::Instance()->LoadLevel("Main_Scene");
  ASSERT_TRUE(host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, 400));

  Engine::GameObject* idle = Engine::GameObject::Find("IdleOverlay");
  ASSERT_NE(idle, nullptr);
  auto* controller = idle->GetComponent<IdleOverlayController>();
  ASSERT_NE(controller, nullptr);
  Engine::Sprite* overlay = controller->Overlay.Get();
  ASSERT_NE(overlay, nullptr);
  // Smaller depths are nearer to the viewer, so the overlay must lie below -275.
  EXPECT_LT(overlay->Depth(), -275) << "in front of the popups";

  // The wait covers both the idle time, set to 1 above, and the fade, which is expected to have
  // settled at an alpha of 0.8.
  host.StepSeconds(3.5f);
  ASSERT_TRUE(overlay->GetGameObject()->ActiveSelf());
  EXPECT_NEAR(overlay->Alpha(), 0.8f, 1e-3f);
  Engine::UIManager& ui = Engine::UIManager::Install(host.GetRuntime());
  // The centre and two opposite corners of the 1280 by 720 screen stand for its whole surface.
  for (const Engine::Vector2 point : {Engine::Vector2{640, 360}, Engine::Vector2{1, 1},
                                      Engine::Vector2{1279, 719}}) {
    const auto hit = ui.HitTest(point);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->area->GetGameObject(), overlay->GetGameObject());
  }
  Engine::RunWideState::Reset();
}

}  // namespace
