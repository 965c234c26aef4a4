// The built-in arenas: each number the fight falls back to instantiates an
// arena with its ground (top at the fighters' rest height), its two bounds
// and its backdrop, the ground first so it stays when the scenery is hidden.

#include "game/content/ArenaTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST_F(ArenaTemplatesTest, EveryBuiltInArenaHasItsGroundBoundsAndBackdrop) {
  EXPECT_EQ(ArenaTemplatePath(1), "Prefabs/Environments/BG_Zuli2_001");
  EXPECT_EQ(paths.size(), 5u);
  for (const int id : {0, 1, 300, 400, 500}) {
    SCOPED_TRACE(id);
    Engine::GameObject* holder = Engine::GameObject::Create("EnvironmentLayer");
    holder->GetTransform()->SetPosition({250, 40, 0});
    Engine::GameObject* arena = Engine::Templates::Instantiate(ArenaTemplatePath(id), holder->GetTransform());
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
    EXPECT_GT(box->Size().x, 2 * kArenaBoundaryX);

    Engine::Transform* left = t->Find("LeftBoundary");
    Engine::Transform* right = t->Find("RightBoundary");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The fight reads the bounds' world x: they move with the arena.
    EXPECT_FLOAT_EQ(left->Position().x, 250 - kArenaBoundaryX);
    EXPECT_FLOAT_EQ(right->Position().x, 250 + kArenaBoundaryX);

    Engine::Transform* backdrop = t->Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_NE(backdrop->GetGameObject()->GetComponent<Engine::Sprite>(), nullptr);
    EXPECT_GT(backdrop->LocalPosition().z, 2.5f) << "behind the fighters";
    Engine::Object::Destroy(holder);
    host.Step(1);
  }
  EXPECT_FALSE(Engine::Templates::Contains(ArenaTemplatePath(2))) << "story arenas come in bundles";
}

}  // namespace
