// The fight's move arrows as the fight scene builds them: a finger aimed at
// the right arrow's own area is still the shared area's, and is read as the
// right arrow, at rest and once the held arrow has grown.

#include <gtest/gtest.h>

#include <optional>

#include "combat/fight/LeftRightButtonsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "game/UIScript.h"
#include "game/content/FightMoveControls.h"
#include "game/content/PopupPrefabs.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

using namespace Quenthal;
using Engine::Testing::UITestScene;

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

class FightMoveControlsTest : public ::testing::Test {
 protected:
  FightMoveControlsTest() { Engine::RunWideState::Reset(); }
  ~FightMoveControlsTest() override {
    if (container) Engine::Object::Destroy(container);
    scene.host.Step();
    Engine::RunWideState::Reset();
  }

  UITestScene scene;
  Engine::GameObject* container = nullptr;
};

TEST_F(FightMoveControlsTest, AFingerOnTheRightArrowsOwnAreaIsTheSharedAreasAndReadsRight) {
  {
    Engine::Runtime::BuildScope scope(scene.host.GetRuntime());
    container = Engine::GameObject::Create("InputMovementContainer");
    BuildFightMoveControls(*container->GetTransform());
  }
  scene.host.Step();
  Engine::Transform* root = container->GetTransform()->Find("LeftRightButtons");
  Engine::Transform* right = container->GetTransform()->Find("LeftRightButtons/RightButton");
  ASSERT_TRUE(root && right);
  auto* buttons = root->GetGameObject()->GetComponent<LeftRightButtonsController>();
  const Engine::UIHitArea* shared = root->GetGameObject()->GetComponent<Engine::UIHitArea>();
  const Engine::UIHitArea* own = right->GetGameObject()->GetComponent<Engine::UIHitArea>();
  ASSERT_TRUE(buttons && shared && own);
  EXPECT_TRUE(Inside(own->WorldBounds(), shared->WorldBounds()));

  const std::optional<Engine::Vector2> finger = FingerPointOn(*own);
  ASSERT_TRUE(finger);
  const auto hit = scene.manager.HitTest(*finger);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->area, shared) << "the arrow's own area must not take the touch from the shared one";

  scene.script->BeginTouch(1, *finger);
  scene.host.Step(2);
  EXPECT_TRUE(buttons->IsDown());
  EXPECT_TRUE(buttons->IsRight);
  EXPECT_FALSE(buttons->IsLeft);
  // The held arrow has grown; its area still lies in the shared one.
  EXPECT_GT(right->LocalScale().x, 1);
  EXPECT_TRUE(Inside(own->WorldBounds(), shared->WorldBounds()));
  const auto grownHit = scene.manager.HitTest(*FingerPointOn(*own));
  ASSERT_TRUE(grownHit);
  EXPECT_EQ(grownHit->area, shared);

  scene.script->EndTouch(1);
  scene.host.Step();
  EXPECT_FALSE(buttons->IsDown());
  EXPECT_FALSE(buttons->IsRight);
}

}  // namespace
