/*
 * Runs rigid bodies through a hosted scene and checks how they move under gravity, forces, drag,
 * constraints and contacts, and which body a collider reports as its own. Each frame is one
 * physics step of 0.02 s, so expected values follow from the number of steps taken. Tests that
 * need exact motion replace the default gravity first. The last two tests change the object tree
 * and ask the collider again, both before and after a frame has passed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

TestHostOptions FixedStepFrames() {
  TestHostOptions options;
  options.frameTime = 0.02f;  // one fixed step per frame
  return options;
}

class RigidbodyTest : public ::testing::Test {
 protected:
  TestHost host{FixedStepFrames()};

  // The body gets no collider, so several of them can start at the same point without pushing each
  // other. Tests that need contact add a box themselves.
  Rigidbody* Body(Vector2 position = {}) {
    GameObject* o = GameObject::Create("Body");
    o->GetTransform()->SetPosition({position.x, position.y, 0});
    return o->AddComponent<Rigidbody>();
  }
};

TEST_F(RigidbodyTest, GravityScaleAndDefaultGravity) {
  EXPECT_EQ(Physics::Gravity(), (Vector2{0, -9.81f}));
  Rigidbody* normal = Body();
  Rigidbody* doubled = Body();
  doubled->SetGravityScale(2);
  Rigidbody* none = Body();
  none->SetGravityScale(0);
  // Ten steps of 0.02 s bring the normal body to about -1.962 and the doubled one to about -3.924.
  host.Step(10);  // 0.2 s
  EXPECT_NEAR(normal->Velocity().y, -9.81f * 0.2f, 1e-3f);
  EXPECT_NEAR(doubled->Velocity().y, -2 * 9.81f * 0.2f, 1e-3f);
  EXPECT_EQ(none->Velocity(), Vector2{});
  EXPECT_LT(doubled->Position().y, normal->Position().y);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByMassAndStep) {
  struct Case {
    ForceMode mode;
    float expectedVx;  // after one step, mass 2, force 10
  };
  // Force uses both mass and step, 10 / 2 * 0.02 = 0.1. Impulse uses only the mass, 5.
  // Acceleration uses only the step, 0.2. VelocityChange uses neither, 10.
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2 * 0.02f},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::VelocityChange, 10.0f},
  };
  Physics::SetGravity({});
  for (const Case& c : cases) {
    Rigidbody* b = Body();
    b->SetMass(2);
    b->AddForce(Vector2{10, 0}, c.mode);
    host.Step(1);
    EXPECT_NEAR(b->Velocity().x, c.expectedVx, 1e-5f) << static_cast<int>(c.mode);
    // The body already moves by its new velocity in the step that changed it: for Force 0.1 * 0.02
    // = 0.002. Moving before the velocity update would leave it at 0.
    EXPECT_NEAR(b->Position().x, c.expectedVx * 0.02f, 1e-6f) << static_cast<int>(c.mode);
    host.Step(1);  // a force lasts one step only
    EXPECT_NEAR(b->Velocity().x, c.expectedVx, 1e-5f) << static_cast<int>(c.mode);
  }
}

TEST_F(RigidbodyTest, KnockBackFromRestWakesTheBody) {
  Rigidbody* b = Body();
  b->SetVelocity(Vector2{3, 3});
  b->SetVelocity(Vector2{});
  b->Sleep();
  EXPECT_TRUE(b->IsSleeping());
  host.Step(3);
  EXPECT_EQ(b->Position(), Vector2{});  // asleep: no gravity
  b->AddForce(Vector3{0, 100, 0}, ForceMode::Impulse);
  // The force wakes the body at once, before any step has run.
  EXPECT_FALSE(b->IsSleeping());
  host.Step(1);
  EXPECT_GT(b->Position().y, 0.0f);
}

TEST_F(RigidbodyTest, FrozenAxesAndRotationStayPut) {
  Physics::SetGravity({0, -10});
  Rigidbody* b = Body();
  b->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  b->SetVelocity(Vector2{1, 5});
  b->SetAngularVelocity(90);
  // Gravity and the starting speed of 5 both pull on y, yet it must stay exactly 0. The free x
  // axis covers 1 * 0.02 * 5 = 0.1.
  host.Step(5);
  EXPECT_NEAR(b->Position().x, 0.1f, 1e-5f);
  EXPECT_EQ(b->Position().y, 0.0f);
  EXPECT_EQ(b->GetTransform()->EulerZ(), 0.0f);
}

TEST_F(RigidbodyTest, DragSlowsAndKinematicIgnoresGravityAndForces) {
  Physics::SetGravity({});
  Rigidbody* dragged = Body();
  dragged->SetDrag(5);
  dragged->SetVelocity(Vector2{10, 0});
  Rigidbody* kinematic = Body();
  kinematic->SetIsKinematic(true);
  kinematic->SetVelocity(Vector2{1, 0});
  kinematic->AddForce(Vector2{0, 1000}, ForceMode::Impulse);
  host.Step(10);
  // The bounds are loose enough not to fix one drag formula: ten steps of 1 - 5 * 0.02 leave about
  // 3.5, and a smooth decay about 3.7.
  EXPECT_LT(dragged->Velocity().x, 10.0f * 0.7f);
  EXPECT_GT(dragged->Velocity().x, 0.0f);
  EXPECT_NEAR(kinematic->Position().x, 0.2f, 1e-5f);
  EXPECT_EQ(kinematic->Position().y, 0.0f);
  kinematic->MovePosition({5, 5});
  host.Step(1);
  // The velocity of (1, 0) is still set, but the move must land exactly on its target and not at x
  // = 5.02.
  EXPECT_EQ(kinematic->Position(), (Vector2{5, 5}));
}

TEST_F(RigidbodyTest, SideContactStopsHorizontalMotionOnly) {
  Physics::SetGravity({});
  GameObject* wall = GameObject::Create("Wall");
  wall->GetTransform()->SetPosition({5, 0, 0});
  wall->AddComponent<BoxCollider>(Vector2{}, Vector2{2, 10});
  Rigidbody* b = Body();
  b->GetGameObject()->AddComponent<BoxCollider>(Vector2{}, Vector2{1, 1});
  // At 50 the box covers 1 unit a step, so it meets the wall's face at x = 4 well within ten
  // steps. The wall reaches from y -5 to 5, so the slow upward motion never clears it.
  b->SetVelocity(Vector2{50, 1});
  host.Step(10);
  EXPECT_NEAR(b->Position().x, 3.5f, 1e-3f);  // the wall's left face minus half the box
  EXPECT_EQ(b->Velocity().x, 0.0f);
  EXPECT_EQ(b->Velocity().y, 1.0f);
}

TEST_F(RigidbodyTest, BodyFallsAgainWhenItsGroundIsRemoved) {
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<BoxCollider>(Vector2{}, Vector2{10, 1});
  // The ground's top is at 0.5 and the box is half a unit from centre to edge, so the body starts
  // just resting at y = 1.
  Rigidbody* b = Body({0, 1});
  b->GetGameObject()->AddComponent<BoxCollider>(Vector2{}, Vector2{1, 1});
  host.StepSeconds(1);
  const float rest = b->Position().y;
  EXPECT_NEAR(rest, 1.0f, 0.01f);
  // Put to sleep by hand, so that the fall below can only follow if losing the ground wakes the
  // body.
  b->Sleep();
  Object::Destroy(ground);
  host.Step(10);
  EXPECT_FALSE(b->IsSleeping());
  // Ten steps of free fall come to roughly 0.2, which leaves room for a step spent on the removal.
  EXPECT_LT(b->Position().y, rest - 0.1f);
}

// A collider's body follows the tree: the body of whatever it hangs under
// now, one added or removed later, never the one it was first asked about.
TEST_F(RigidbodyTest, AColliderFindsTheBodyOfTheTreeItHangsInNow) {
  Rigidbody* first = Body();
  Rigidbody* second = Body();
  GameObject* bone = GameObject::Create("Bone", first->GetTransform());
  GameObject* tip = GameObject::Create("Tip", bone->GetTransform());
  auto* box = tip->AddComponent<BoxCollider>(Vector2{}, Vector2{1, 1}, true);
  EXPECT_EQ(box->AttachedRigidbody(), first);
  host.Step();
  // No frame runs between the change of parent and the question, so the answer must follow the
  // tree at once.
  bone->GetTransform()->SetParent(second->GetTransform(), false);
  EXPECT_EQ(box->AttachedRigidbody(), second);
  Rigidbody* own = bone->AddComponent<Rigidbody>();
  EXPECT_EQ(box->AttachedRigidbody(), own);
  // The body is asked about twice, straight after the call and after a frame. It must stop
  // counting from the moment it is destroyed.
  Object::Destroy(own);
  EXPECT_EQ(box->AttachedRigidbody(), second);  // going already
  host.Step();
  EXPECT_EQ(box->AttachedRigidbody(), second);
  bone->GetTransform()->SetParent(nullptr, false);
  EXPECT_EQ(box->AttachedRigidbody(), nullptr);
}

// As a component lookup finds it: the first body on the nearest object that
// has one, switched off or not; a body made elsewhere before it changes nothing.
TEST_F(RigidbodyTest, AColliderTakesTheFirstBodyOfTheNearestObjectThatHasOne) {
  Rigidbody* elsewhere = Body();
  Rigidbody* outer = Body();
  GameObject* inner = GameObject::Create("Inner", outer->GetTransform());
  auto* box = inner->AddComponent<BoxCollider>(Vector2{}, Vector2{1, 1}, true);
  Rigidbody* firstOwn = inner->AddComponent<Rigidbody>();
  Rigidbody* secondOwn = inner->AddComponent<Rigidbody>();
  EXPECT_EQ(box->AttachedRigidbody(), firstOwn);
  // Two ways of being off are combined: the component is disabled, and the object above it is
  // inactive. Neither may send the search on to the second body or the outer one.
  firstOwn->SetEnabled(false);
  outer->GetGameObject()->SetActive(false);
  EXPECT_EQ(box->AttachedRigidbody(), firstOwn) << "off, but still the body it hangs on";
  outer->GetGameObject()->SetActive(true);
  Object::Destroy(firstOwn);
  // The second body on the same object comes before the one on the parent. Only when both are gone
  // does the search reach the outer body.
  EXPECT_EQ(box->AttachedRigidbody(), secondOwn);
  Object::Destroy(secondOwn);
  host.Step();
  EXPECT_EQ(box->AttachedRigidbody(), outer);
  EXPECT_NE(box->AttachedRigidbody(), elsewhere);
}

}  // namespace
}  // namespace Engine
