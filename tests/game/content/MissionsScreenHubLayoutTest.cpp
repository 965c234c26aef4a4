// The missions screen over the hub, as the game builds both: once it has
// come in, nothing it draws but its see-through backdrop reaches the top
// bar, whose counters the claimed diamonds fly to.

#include <gtest/gtest.h>

#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "screens/engagement/missions/MissionsPopupController.h"
#include "tests/support/HubScene.h"

namespace {

using namespace Quenthal;

// Walks from the object up to its root and puts each parent's name in front, so a sprite "Icon"
// under "Row" under "Panel" reads "Panel/Row/Icon" in a failure message. A root object gives just
// its own name.
std::string PathOf(const Engine::GameObject& object) {
  std::string path = object.Name();
  for (const Engine::Transform* t = object.GetTransform()->Parent(); t; t = t->Parent())
    path = t->GetGameObject()->Name() + "/" + path;
  return path;
}

using MissionsScreenHubLayout = Testing::BootedHubTest;

TEST_F(MissionsScreenHubLayout, OnlyTheBackdropReachesTheTopBar) {
  ASSERT_NO_FATAL_FAILURE(Testing::BootToHub(host));
  host.StepSeconds(3);
  Engine::GameObject* hud = Engine::GameObject::Find("TopHUD");
  ASSERT_NE(hud, nullptr);
  Engine::Transform* strip = hud->GetTransform()->Find("TopContainer/TopHudElements/Currencies/Strip");
  ASSERT_NE(strip, nullptr);
  // The strip's lower edge is the limit. It is taken in world space because the sprites below are
  // measured by their world bounds too.
  const float barBottom = strip->GetGameObject()->GetComponent<Engine::Sprite>()->WorldBounds().yMin();

  VARNPopupManager* popups = VARNPopupManager::Instance();
  ASSERT_NE(popups, nullptr);
  popups->ShowMissionsPopup();
  // The popup is awaited by name, and the bound turns one that never appears into a failure
  // instead of an endless wait.
  ASSERT_TRUE(host.RunUntil([] { return Engine::GameObject::Find("VARNPopupMissions") != nullptr; }, 200));
  host.StepSeconds(1.5);  // the screen has come in
  Engine::GameObject* screen = Engine::GameObject::Find("VARNPopupMissions");
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->GetComponent<MissionsPopupController>(), nullptr);
  const Engine::Sprite* backdrop = screen->GetComponent<PopupController>()->Overlay.Get();

  int drawn = 0;
  for (const Engine::Sprite* sprite : screen->GetComponentsInChildren<Engine::Sprite>()) {
    // The backdrop is left out by identity, not by name or alpha. Sprites that are switched off or
    // fully transparent draw nothing and are skipped, but a faint sprite with any alpha above zero
    // still counts.
    if (sprite == backdrop || !sprite->IsActiveAndEnabled() || sprite->GetColor().a <= 0) continue;
    ++drawn;
    EXPECT_LE(sprite->WorldBounds().yMax(), barBottom) << PathOf(*sprite->GetGameObject());
  }
  // Without this, a screen with no visible sprites would pass, since the loop would have checked
  // nothing.
  EXPECT_GT(drawn, 0);
}

}  // namespace
