/*
 * Checks ray queries and collider bounds on boxes built in a hosted scene, comparing each answer
 * with geometry worked out by hand. The fixture's helper places the boxes; the tests then cast
 * flat rays in the x/y plane, cast rays along z, or read a box's world bounds. The last two tests
 * change transforms above a box and read its bounds again, so they depend on the order of read,
 * change and read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

class RaycastTest : public ::testing::Test {
 protected:
  TestHost host;

  // The size is the full width and height and the offset is zero, so a 2 x 2 box at x = 5 spans 4
  // to 6.
  BoxCollider* Box(const char* name, Vector3 position, Vector2 size, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform()->SetPosition(position);
    o->SetLayer(layer);
    return o->AddComponent<BoxCollider>(Vector2{}, size);
  }
};

TEST_F(RaycastTest, NearestHitWithPointNormalAndDistance) {
  BoxCollider* near = Box("Near", {5, 0, 0}, {2, 2});
  Box("Far", {10, 0, 0}, {2, 2});
  // The direction has length 2 on purpose. The distance must still come back in world units, 4 to
  // the near face at x = 4, and not 2 as a multiple of the direction.
  auto hit = Physics::Raycast(Vector2{0, 0}, Vector2{2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near);
  EXPECT_FLOAT_EQ(hit->distance, 4.0f);
  EXPECT_FLOAT_EQ(hit->point.x, 4.0f);
  EXPECT_EQ(hit->normal, (Vector2{-1, 0}));
  EXPECT_EQ(Physics::RaycastAll(Vector2{0, 0}, Vector2{1, 0}).size(), 2u);
}

TEST_F(RaycastTest, DistanceMaskDirectionAndDisabledCollidersLimitHits) {
  BoxCollider* box = Box("Box", {5, 0, 0}, {2, 2}, 8);
  struct Case {
    const char* what;
    Vector2 origin, direction;
    float distance;
    int mask;
    bool hits;
  };
  // The box spans x 4 to 6 and y -1 to 1. A length of 4.0 just touches its face and counts, while
  // 3.9 falls short. The diagonal ray enters at the corner (4, -1). The ray starting inside is too
  // short to reach the face at y = 1, so it hits only because its origin is within the box.
  const Case cases[] = {
      {"in range", {0, 0}, {1, 0}, 4.0f, Physics::AllLayers, true},
      {"too short", {0, 0}, {1, 0}, 3.9f, Physics::AllLayers, false},
      {"masked out", {0, 0}, {1, 0}, 100, ~(1 << 8), false},
      {"mask has layer", {0, 0}, {1, 0}, 100, 1 << 8, true},
      {"away", {0, 0}, {-1, 0}, 100, Physics::AllLayers, false},
      {"passes above", {0, 1.5f}, {1, 0}, 100, Physics::AllLayers, false},
      {"diagonal", {3, -2}, {1, 1}, 100, Physics::AllLayers, true},
      {"starts inside", {5, 0}, {0, 1}, 0.5f, Physics::AllLayers, true},
      {"zero direction", {0, 0}, {0, 0}, 100, Physics::AllLayers, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.distance, c.mask).has_value(), c.hits) << c.what;
  // Switched off last, since the cases above need the box to answer rays.
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Vector2{0, 0}, Vector2{1, 0}));
}

TEST_F(RaycastTest, RayInDepthHitsTheFrontMostBoxUnderThePoint) {
  Box("Back", {0, 0, 10}, {4, 4});
  BoxCollider* front = Box("Front", {1, 0, 5}, {4, 4});
  // Both boxes cover x = 0.5: Back spans -2 to 2, Front -1 to 3. Back was created first, so
  // creation order would give the wrong box. From z = -10 the front one at z = 5 is 15 away.
  auto hit = Physics::Raycast(Ray{{0.5f, 0, -10}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, front);
  EXPECT_FLOAT_EQ(hit->distance, 15.0f);
  EXPECT_FLOAT_EQ(hit->point.z, 5.0f);
  EXPECT_FALSE(Physics::Raycast(Ray{{50, 0, -10}, {0, 0, 1}}));
  // Every box under the point, nearest first, within the ray's length.
  BoxCollider* behind = Box("Behind", {0, 0, 30}, {4, 4});
  const auto all = Physics::RaycastAll(Ray{{0.5f, 0, -10}, {0, 0, 1}});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, front);
  EXPECT_EQ(all[2].collider, behind);
  // The three boxes lie 15, 20 and 40 along the ray, so a length of 25 drops only the last.
  EXPECT_EQ(Physics::RaycastAll(Ray{{0.5f, 0, -10}, {0, 0, 1}}, 25).size(), 2u);
}

TEST_F(RaycastTest, BoundsFollowTheTransformTree) {
  GameObject* parent = GameObject::Create("Parent");
  parent->GetTransform()->SetPosition({10, 0, 0});
  parent->GetTransform()->SetLocalScale({-2, 1, 1});  // mirrored and stretched
  GameObject* child = GameObject::Create("Child", parent->GetTransform());
  auto* box = child->AddComponent<BoxCollider>(Vector2{1, 0}, Vector2{1, 1});
  // Locally the box runs from 0.5 to 1.5. Scaling by -2 and adding 10 gives 9 and 7, so the edges
  // swap, and the rectangle must start at the smaller one to keep its width positive.
  const Rect r = box->Bounds();
  EXPECT_FLOAT_EQ(r.x, 7.0f);  // centre at 10 - 2, width 2
  EXPECT_FLOAT_EQ(r.width, 2.0f);
  EXPECT_FLOAT_EQ(r.height, 1.0f);
  parent->GetTransform()->SetLocalScale({1, 1, 1});
  parent->GetTransform()->SetLocalEulerZ(90);
  // A quarter turn carries the offset (1, 0) to (0, 1), which puts the centre at (10, 1).
  const Rect turned = box->Bounds();
  EXPECT_NEAR(turned.center().x, 10.0f, 1e-5f);
  EXPECT_NEAR(turned.center().y, 1.0f, 1e-5f);
}

// Bounds read the world matrices the tree keeps between reads: whatever
// changed above a box since it was last read (a parent moved, a bone turned
// as an animation poses it, the box hung under another parent) shows at the
// next read.
TEST_F(RaycastTest, BoundsFollowWhatChangedAboveTheBoxSinceTheLastRead) {
  struct Case {
    const char* what;
    void (*change)(Transform& root, Transform& bone, Transform& other);
    float centreX, centreY;
  };
  // The box sits 2 along x from the bone. A half turn takes that to -2, and the move to (1, 1)
  // makes it (-1, 1). Under the other parent the bone keeps its local pose, so the centre is 100 +
  // 2.
  const Case cases[] = {
      {"the root moved", [](Transform& root, Transform&, Transform&) { root.SetPosition({5, 0, 0}); }, 7, 0},
      {"the bone turned", [](Transform&, Transform& bone, Transform&) { bone.SetLocalEulerZ(90); }, 0, 2},
      {"the root turned and moved",
       [](Transform& root, Transform&, Transform&) {
         root.SetLocalEulerZ(180);
         root.SetPosition({1, 1, 0});
       },
       -1, 1},
      {"the bone hung under another parent",
       [](Transform&, Transform& bone, Transform& other) { bone.SetParent(&other, false); }, 102, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* root = GameObject::Create("Root");
    GameObject* bone = GameObject::Create("Bone", root->GetTransform());
    GameObject* other = GameObject::Create("Other");
    other->GetTransform()->SetPosition({100, 0, 0});
    auto* box = GameObject::Create("Box", bone->GetTransform())->AddComponent<BoxCollider>(Vector2{2, 0}, Vector2{1, 1});
    ASSERT_FLOAT_EQ(box->Bounds().center().x, 2);  // read once: the chain is cached
    c.change(*root->GetTransform(), *bone->GetTransform(), *other->GetTransform());
    const Rect r = box->Bounds();
    EXPECT_NEAR(r.center().x, c.centreX, 1e-5f);
    EXPECT_NEAR(r.center().y, c.centreY, 1e-5f);
    EXPECT_NEAR(r.width, 1, 1e-5f);
    Object::Destroy(root);
    Object::Destroy(other);
    // Each case builds its own tree, so the old one is destroyed and a frame is run before the
    // next begins.
    host.Step();
  }
}

}  // namespace
}  // namespace Engine
