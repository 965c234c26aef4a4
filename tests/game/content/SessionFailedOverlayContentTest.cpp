/*
 * Loads the game's first scene without a window and drives the session failed overlay through its
 * life: hidden at start, shown, in front for touches, and hidden again by its button. Touches are
 * checked by hit tests at screen points, the click by a simulated one on the button's item. The
 * run-wide state is reset at both ends, and the offline flag and the game content are set before
 * the scene loads.
 */
#include <gtest/gtest.h>

#include "app/scenes/VARNScenesManager.h"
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
#include "game/content/VARNManagers.h"
#include "screens/hub/SessionFailedIndicatorController.h"
#include "state/SharedManager.h"

namespace {

using Quenthal::SessionFailedIndicatorController;
using Quenthal::VARNScenesManager;

// The scene manager's overlay as the game builds it. Offline game mode keeps
// the start-up scene from waiting for a module core; the overlay's own show
// does not ask for it.
TEST(SessionFailedOverlayContent, ShowsInFrontOfEverythingTakesEveryTouchAndItsButtonHidesIt) {
  Engine::TestHost host{{.frameTime = 0.05f}};
  Engine::RunWideState::Reset();
  Quenthal::SharedManager::IsOfflineGameMode = true;
  Quenthal::RegisterGameContent();
  ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
  host.Step();
  SessionFailedIndicatorController* overlay = VARNScenesManager::Instance()->SessionFailedIndicator.Get();
  ASSERT_NE(overlay, nullptr);
  // The parts the overlay is wired to. The label, dimmer and button are dereferenced below, so a
  // missing one ends the test here.
  ASSERT_TRUE(overlay->noInternetLabel && overlay->dimmer && overlay->LaunchOfflineButton && overlay->Container &&
              overlay->collectedGoldAmount);
  EXPECT_FALSE(overlay->IsShown()) << "hidden at start";
  EXPECT_EQ(overlay->noInternetLabel->LocalizedStringKey(), "ID_INTERNET_NOT_REACHABLE");

  overlay->ShowNoInternetContent();
  // 0.4 seconds are 8 frames of 0.05 for the overlay to appear.
  host.StepSeconds(0.4f);
  ASSERT_TRUE(overlay->IsShown());
  // A smaller depth is nearer to the player, so being in front means lying below -300.
  EXPECT_LT(overlay->dimmer->Depth(), -300) << "in front of the popups and the transitions";

  Engine::UIManager& ui = Engine::UIManager::Install(host.GetRuntime());
  // Two opposite corners, one pixel inside a 1280 x 720 screen. If the dimmer takes the touch at
  // both, it reaches across the whole screen.
  for (const Engine::Vector2 point : {Engine::Vector2{1, 1}, Engine::Vector2{1279, 719}}) {
    const auto hit = ui.HitTest(point);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->area->GetGameObject(), overlay->dimmer->GetGameObject());
  }
  Engine::GameObject* button = overlay->LaunchOfflineButton.Get();
  auto* camera = Engine::GameObject::Find(Quenthal::kUICamera)->GetComponent<Engine::Camera>();
  // The button's screen point is worked out through the UI camera, so the check still holds if the
  // button is moved.
  const Engine::Vector3 at = camera->WorldToScreenPoint(button->GetTransform()->Position());
  // The dimmer lies under this point too, so the hit shows which of the two is in front.
  const auto hit = ui.HitTest({at.x, at.y});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->area->GetGameObject(), button) << "the button is in front of the dimmer";

  // Offline play already runs here, so the launch itself changes nothing;
  // the overlay still goes.
  button->GetComponent<Engine::UIItem>()->SimulateClick();
  host.StepSeconds(0.3f);
  EXPECT_FALSE(overlay->IsShown());
  Engine::RunWideState::Reset();
  // The time scale is global as well and is put back to 1, so that later tests run at normal
  // speed.
  Engine::Time::SetTimeScale(1);
}

}  // namespace
