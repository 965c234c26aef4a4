// The arenas: each number the fight falls back to, and each that a bundle
// names, instantiates an arena with its ground (top at the fighters' rest
// height), its two bounds named by its controller and its backdrop, the
// ground first so it stays when the scenery is hidden; and the climbing
// event's platforms.

#include "game/content/ArenaTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/fight/EnvironmentController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"

namespace {

using namespace Quenthal;

class ArenaTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override { paths = RegisterArenaTemplates(); }
  ~ArenaTemplatesTest() override {
    for (const std::string& path : paths) Engine::Templates::Unregister(path);
    Engine::RunWideState::Reset();
  }
  Engine::TestHost host;
  std::vector<std::string> paths;
};

TEST_F(ArenaTemplatesTest, EveryArenaHasItsGroundBoundsAndBackdrop) {
  EXPECT_EQ(ArenaTemplatePath(1), "Prefabs/Environments/BG_Zuli2_001");
  EXPECT_EQ(BundledArenaTemplatePath(100), "Prefabs/Environments/Bundles/BG_Zuli2_100");
  struct Case {
    std::string path;
    float boundaryX;
  } cases[] = {{ArenaTemplatePath(0), kArenaBoundaryX},         {ArenaTemplatePath(1), kArenaBoundaryX},
               {ArenaTemplatePath(300), kArenaBoundaryX},       {ArenaTemplatePath(400), kArenaBoundaryX},
               {ArenaTemplatePath(500), kArenaBoundaryX},       {BundledArenaTemplatePath(100), kSumoRingBoundaryX},
               {BundledArenaTemplatePath(200), kArenaBoundaryX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Engine::GameObject* holder = Engine::GameObject::Create("EnvironmentLayer");
    holder->GetTransform()->SetPosition({250, 40, 0});
    Engine::GameObject* arena = Engine::Templates::Instantiate(c.path, holder->GetTransform());
    ASSERT_NE(arena, nullptr);
    Engine::Transform* t = arena->GetTransform();
    ASSERT_GE(t->ChildCount(), 4);
    EXPECT_EQ(t->GetChild(0)->GetGameObject()->Name(), "Ground") << "the ground stays with the scenery hidden";

    Engine::Transform* ground = t->Find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GetGameObject()->Tag(), "Ground");
    const auto* box = ground->GetGameObject()->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsTrigger());
    // Its top edge, in the arena's own units.
    const float top = ground->LocalPosition().y + box->Center().y + box->Size().y / 2;
    EXPECT_FLOAT_EQ(top, kArenaGroundTopY);
    EXPECT_GT(box->Size().x, 2 * c.boundaryX);

    Engine::Transform* left = t->Find("LeftBoundary");
    Engine::Transform* right = t->Find("RightBoundary");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The fight reads the bounds' world x: they move with the arena.
    EXPECT_FLOAT_EQ(left->Position().x, 250 - c.boundaryX);
    EXPECT_FLOAT_EQ(right->Position().x, 250 + c.boundaryX);
    const auto* environment = arena->GetComponent<EnvironmentController>();
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(environment->LeftBoundary.Get(), left->GetGameObject());
    EXPECT_EQ(environment->RightBoundary.Get(), right->GetGameObject());

    Engine::Transform* backdrop = t->Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_NE(backdrop->GetGameObject()->GetComponent<Engine::Sprite>(), nullptr);
    EXPECT_GT(backdrop->LocalPosition().z, 2.5f) << "behind the fighters";
    Engine::Object::Destroy(holder);
    host.Step(1);
  }
  EXPECT_FALSE(Engine::Templates::Contains(ArenaTemplatePath(2))) << "story arenas come in bundles";
  EXPECT_FALSE(Engine::Templates::Contains(ArenaTemplatePath(100))) << "the sumo ring comes in a bundle";
}

TEST_F(ArenaTemplatesTest, TheClimbingPlatformsAreSolidGroundRisingToTheRight) {
  Engine::GameObject* platforms = Engine::Templates::Instantiate(kPlatformsTemplatePath);
  ASSERT_NE(platforms, nullptr);
  Engine::Transform* t = platforms->GetTransform();
  ASSERT_GE(t->ChildCount(), 2);
  float lastX = -1e9f, lastY = -1e9f;
  for (int i = 0; i < t->ChildCount(); ++i) {
    Engine::Transform* step = t->GetChild(i);
    EXPECT_EQ(step->GetGameObject()->Tag(), "Ground");
    const auto* box = step->GetGameObject()->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_GT(step->LocalPosition().x, lastX);
    EXPECT_GT(step->LocalPosition().y, lastY);
    lastX = step->LocalPosition().x;
    lastY = step->LocalPosition().y;
  }
  Engine::Object::Destroy(platforms);
  host.Step(1);
}

}  // namespace
