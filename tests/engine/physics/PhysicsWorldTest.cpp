#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/IPhysicsListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

TestHostOptions FixedStepFrames() {
  TestHostOptions options;
  options.frameTime = 0.02f;  // one fixed step per frame
  return options;
}

// Writes every callback it receives into a shared log, as
// "<receiver>:<kind>:<other object>".
class ContactLog final : public Behaviour, public IPhysicsListener {
 public:
  ContactLog(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}

  void OnTriggerEnter(Collider* other) override { Write("TriggerEnter", other->Name()); }
  void OnTriggerStay(Collider* other) override { Write("TriggerStay", other->Name()); }
  void OnTriggerExit(Collider* other) override { Write("TriggerExit", other->Name()); }
  void OnCollisionEnter(const Collision& c) override {
    lastNormal = c.normal;
    Write("CollisionEnter", c.gameObject->Name());
  }
  void OnCollisionStay(const Collision& c) override { Write("CollisionStay", c.gameObject->Name()); }
  void OnCollisionExit(const Collision& c) override { Write("CollisionExit", c.gameObject->Name()); }

  Vector2 lastNormal;

 private:
  void Write(const char* kind, const std::string& other) { log_->push_back(label_ + ":" + kind + ":" + other); }
  std::vector<std::string>* log_;
  std::string label_;
};

int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// Moves its object by a fixed step every fixed update.
class Mover final : public Behaviour {
 public:
  explicit Mover(Vector3 step) : step_(step) {}
  void FixedUpdate() override { GetTransform()->Translate(step_); }

 private:
  Vector3 step_;
};

class PhysicsWorldTest : public ::testing::Test {
 protected:
  // One fixed step per frame keeps the arithmetic readable.
  TestHost host{FixedStepFrames()};
  std::vector<std::string> log;

  GameObject* Box(const std::string& name, Vector2 position, Vector2 size, bool trigger) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform()->SetPosition({position.x, position.y, 0});
    o->AddComponent<BoxCollider>(Vector2{}, size, trigger);
    o->AddComponent<ContactLog>(&log, name);
    return o;
  }
};

TEST_F(PhysicsWorldTest, TriggersPassingThroughReportEnterStayExitOnBothSidesInOrder) {
  // A moves right 1 per step from x = -3, B moves left 1 per step from x = 3;
  // both are 2 wide, so they overlap while |xA - xB| < 2.
  GameObject* a = Box("A", {-3, 0}, {2, 2}, true);
  GameObject* b = Box("B", {3, 0}, {2, 2}, true);
  a->AddComponent<Mover>(Vector3{1, 0, 0});
  b->AddComponent<Mover>(Vector3{-1, 0, 0});

  host.Step(6);
  // Positions after steps 1..6: distance 4, 2, 0, -2, -4, -6. Overlap at
  // step 3 only (distance 2 is touching, which does not count for triggers).
  const std::vector<std::string> expected = {
      "A:TriggerEnter:B", "B:TriggerEnter:A",  // step 3
      "A:TriggerExit:B",  "B:TriggerExit:A",   // step 4
  };
  EXPECT_EQ(log, expected);
}

TEST_F(PhysicsWorldTest, TriggerStayIsReportedForEveryOverlappingStep) {
  GameObject* a = Box("A", {-2.5f, 0}, {2, 2}, true);
  Box("B", {0, 0}, {2, 2}, false);
  a->AddComponent<Mover>(Vector3{0.5f, 0, 0});
  // Offsets after each step: -2, -1.5, ..., overlap while |x| < 2: steps 2..8.
  host.Step(10);
  EXPECT_EQ(Count(log, "A:TriggerEnter:B"), 1);
  EXPECT_EQ(Count(log, "A:TriggerStay:B"), 6);
  EXPECT_EQ(Count(log, "A:TriggerExit:B"), 1);
  EXPECT_EQ(Count(log, "B:TriggerEnter:A"), 1);
  EXPECT_EQ(Count(log, "B:TriggerStay:A"), 6);
  EXPECT_EQ(Count(log, "B:TriggerExit:A"), 1);
  EXPECT_EQ(log.front(), "A:TriggerEnter:B");
  EXPECT_EQ(log.back(), "B:TriggerExit:A");
}

TEST_F(PhysicsWorldTest, PairsAreReportedInCreationOrderWhateverTheirPosition) {
  // Created C, A, B; the sweep meets them in x order A, B, C.
  Box("C", {2, 0}, {1, 1}, true);
  Box("A", {0, 0}, {10, 1}, true);
  Box("B", {1.2f, 0}, {1, 1}, true);
  host.Step(1);
  const std::vector<std::string> expected = {
      "C:TriggerEnter:A", "A:TriggerEnter:C",  // (C, A)
      "C:TriggerEnter:B", "B:TriggerEnter:C",  // (C, B): 1.5 .. 2.5 and 0.7 .. 1.7
      "A:TriggerEnter:B", "B:TriggerEnter:A",  // (A, B)
  };
  EXPECT_EQ(log, expected);
}

// A row of triggers one apart and 1.5 wide, made in a shuffled order: each
// overlaps its neighbours alone. A few take the step's listed pairs, a crowd
// the sweep; both must report the same pairs in creation order.
TEST_F(PhysicsWorldTest, FewOrManyCollidersMeetTheirNeighboursInCreationOrder) {
  for (const int count : {5, 40}) {
    SCOPED_TRACE(count);
    log.clear();
    std::vector<int> slotOf;  // by creation index
    for (int i = 0; i < count; ++i) slotOf.push_back((i * 7 + 3) % count);
    std::vector<GameObject*> made;
    for (int i = 0; i < count; ++i)
      made.push_back(Box(std::to_string(i), {static_cast<float>(slotOf[i]), 0}, {1.5f, 1}, true));
    host.Step(1);
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j)
        if (std::abs(slotOf[i] - slotOf[j]) == 1) {
          expected.push_back(std::to_string(i) + ":TriggerEnter:" + std::to_string(j));
          expected.push_back(std::to_string(j) + ":TriggerEnter:" + std::to_string(i));
        }
    EXPECT_EQ(log, expected);
    for (GameObject* o : made) GameObject::Destroy(o);
    host.Step(1);
  }
}

// Whether two colliders may meet is worked out once while nothing about them
// changes; a trigger switch, a new body or a layer moved between steps (none
// of which changes the tree's shape) must be seen at the next step.
TEST_F(PhysicsWorldTest, ASwitchedTriggerANewBodyOrAMovedLayerIsSeenAtTheNextStep) {
  GameObject* a = Box("A", {0, 0}, {2, 2}, false);
  GameObject* b = Box("B", {0.5f, 0}, {2, 2}, false);
  GameObject* c = Box("C", {100, 0}, {2, 2}, false);
  Box("D", {100.5f, 0}, {2, 2}, false);
  host.Step(1);
  EXPECT_TRUE(log.empty()) << "static solid boxes never meet";

  c->GetComponent<BoxCollider>()->SetIsTrigger(true);
  host.Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"C:TriggerEnter:D", "D:TriggerEnter:C"}));

  log.clear();
  b->AddComponent<Rigidbody>()->SetUseGravity(false);
  host.Step(1);  // B is pushed out until it touches A, and stays touching
  EXPECT_EQ(Count(log, "A:CollisionEnter:B"), 1);
  EXPECT_EQ(Count(log, "B:CollisionEnter:A"), 1);

  log.clear();
  Physics::IgnoreLayerCollision(0, 12);
  b->SetLayer(12);
  a->SetLayer(0);
  host.Step(1);
  EXPECT_EQ(Count(log, "A:CollisionExit:B"), 1);
  EXPECT_EQ(Count(log, "B:CollisionExit:A"), 1);
  EXPECT_EQ(Count(log, "C:TriggerStay:D"), 1);
}

TEST_F(PhysicsWorldTest, FallingBodyLandsOnGroundAndReportsCollisionEnterOnce) {
  GameObject* ground = Box("Ground", {0, -1}, {20, 2}, false);
  ground->SetTag("Ground");
  GameObject* body = Box("Body", {0, 3}, {1, 1}, false);
  auto* rb = body->AddComponent<Rigidbody>();

  host.StepSeconds(3);
  const Vector3 p = body->GetTransform()->Position();
  EXPECT_NEAR(p.y, 0.5f, 0.01f);  // resting on the ground's top
  EXPECT_NEAR(rb->Velocity().y, 0.0f, 1e-4f);
  EXPECT_EQ(Count(log, "Body:CollisionEnter:Ground"), 1);
  EXPECT_EQ(Count(log, "Ground:CollisionEnter:Body"), 1);
  EXPECT_GT(Count(log, "Body:CollisionStay:Ground"), 10);
  EXPECT_EQ(Count(log, "Body:CollisionExit:Ground"), 0);
  EXPECT_EQ(body->GetComponent<ContactLog>()->lastNormal, (Vector2{0, 1}));
}

// The second of two solid contacts in one step sees where the first push
// left the body: sunk into two slabs of one height, it comes out once.
TEST_F(PhysicsWorldTest, ABodyPushedOutOfOneBoxIsNotPushedAgainByTheNextItHadSunkInto) {
  Box("Left", {-1, -1}, {2, 2}, false);
  Box("Right", {1, -1}, {2, 2}, false);
  GameObject* body = Box("Body", {0, 0.3f}, {1, 1}, false);
  body->AddComponent<Rigidbody>()->SetUseGravity(false);
  host.Step();
  EXPECT_NEAR(body->GetTransform()->Position().y, 0.5f, 1e-5f);
  EXPECT_EQ(Count(log, "Body:CollisionEnter:Left"), 1);
  EXPECT_EQ(Count(log, "Body:CollisionEnter:Right"), 1);
}

TEST_F(PhysicsWorldTest, CallbacksReachTheBodyObjectOfAChildCollider) {
  GameObject* root = GameObject::Create("Fighter");
  root->AddComponent<Rigidbody>()->SetUseGravity(false);
  root->AddComponent<ContactLog>(&log, "Fighter");
  GameObject* legs = GameObject::Create("Legs", root->GetTransform());
  legs->AddComponent<BoxCollider>(Vector2{}, Vector2{1, 1}, true);
  legs->AddComponent<ContactLog>(&log, "Legs");
  // A second collider on the same body never meets the first.
  GameObject* head = GameObject::Create("Head", root->GetTransform());
  head->AddComponent<BoxCollider>(Vector2{}, Vector2{1, 1}, true);
  Box("Zone", {0, 0}, {4, 4}, true);

  host.Step(1);
  EXPECT_EQ(Count(log, "Legs:TriggerEnter:Zone"), 1);
  EXPECT_EQ(Count(log, "Fighter:TriggerEnter:Zone"), 2);  // from legs and from head
  EXPECT_EQ(Count(log, "Zone:TriggerEnter:Legs"), 1);
  EXPECT_EQ(Count(log, "Zone:TriggerEnter:Head"), 1);
  EXPECT_EQ(Count(log, "Legs:TriggerEnter:Head"), 0);
}

// The listeners of an object are the components it holds at each step: one
// added while a contact lasts hears the rest of it, one destroyed is silent
// from the frame it goes, also on the body's object above a collider.
TEST_F(PhysicsWorldTest, ListenersAddedOrRemovedDuringAContactHearFromTheNextStep) {
  GameObject* root = GameObject::Create("Fighter");
  root->AddComponent<Rigidbody>()->SetUseGravity(false);
  GameObject* legs = GameObject::Create("Legs", root->GetTransform());
  legs->AddComponent<BoxCollider>(Vector2{}, Vector2{1, 1}, true);
  Box("Zone", {0, 0}, {4, 4}, true);
  host.Step(1);
  EXPECT_EQ(Count(log, "Zone:TriggerEnter:Legs"), 1);

  auto* onLegs = legs->AddComponent<ContactLog>(&log, "Legs");
  auto* onBody = root->AddComponent<ContactLog>(&log, "Fighter");
  host.Step(1);
  EXPECT_EQ(Count(log, "Legs:TriggerStay:Zone"), 1);
  EXPECT_EQ(Count(log, "Fighter:TriggerStay:Zone"), 1);

  Object::Destroy(onLegs);
  host.Step(1);
  Object::Destroy(onBody);
  host.Step(1);
  EXPECT_EQ(Count(log, "Legs:TriggerStay:Zone"), 1);
  EXPECT_EQ(Count(log, "Fighter:TriggerStay:Zone"), 2);
  EXPECT_EQ(Count(log, "Zone:TriggerStay:Legs"), 3);
}

// A listener replaced between steps by a new one (which may take the freed
// one's place in memory and in the object's list) is heard as the new one.
TEST_F(PhysicsWorldTest, AListenerReplacedBetweenStepsIsHeardAsTheNewOne) {
  GameObject* legs = GameObject::Create("Legs");
  legs->AddComponent<BoxCollider>(Vector2{}, Vector2{1, 1}, true);
  auto* first = legs->AddComponent<ContactLog>(&log, "First");
  Box("Zone", {0, 0}, {4, 4}, true);
  host.Step(1);
  EXPECT_EQ(Count(log, "First:TriggerEnter:Zone"), 1);
  Object::Destroy(first);
  legs->AddComponent<ContactLog>(&log, "Second");
  host.Step(1);
  EXPECT_EQ(Count(log, "First:TriggerStay:Zone"), 0);
  EXPECT_EQ(Count(log, "Second:TriggerStay:Zone"), 1);
}

// Waves of objects in contact, each wave destroyed before the next is made
// (new objects may take the freed ones' memory): past the point where the
// world forgets gone objects' listeners, every object still hears itself.
TEST_F(PhysicsWorldTest, WavesOfObjectsMadeAndDestroyedEachHearTheirOwnContacts) {
  constexpr int kWaves = 4, kPairs = 40;
  for (int wave = 0; wave < kWaves; ++wave) {
    std::vector<GameObject*> made;
    for (int i = 0; i < kPairs; ++i) {
      const float x = 10.0f * static_cast<float>(i);
      const std::string id = std::to_string(wave) + "." + std::to_string(i);
      made.push_back(Box("A" + id, {x, 0}, {1, 1}, true));
      made.push_back(Box("B" + id, {x, 0}, {1, 1}, true));
    }
    host.Step(2);
    for (int i = 0; i < kPairs; ++i) {
      const std::string id = std::to_string(wave) + "." + std::to_string(i);
      EXPECT_EQ(Count(log, "A" + id + ":TriggerEnter:B" + id), 1) << id;
      EXPECT_EQ(Count(log, "B" + id + ":TriggerStay:A" + id), 1) << id;
    }
    for (GameObject* o : made) Object::Destroy(o);
    host.Step(1);
  }
  // Nothing heard a contact of another wave's object.
  for (const std::string& entry : log) {
    const std::string self = entry.substr(1, entry.find(':') - 1);
    const std::string other = entry.substr(entry.rfind(':') + 2);
    EXPECT_EQ(self, other) << entry;
  }
}

TEST_F(PhysicsWorldTest, DisabledDeactivatedOrDestroyedColliderGivesExitAndStopsReporting) {
  enum class How { Disable, Deactivate, Destroy };
  for (How how : {How::Disable, How::Deactivate, How::Destroy}) {
    log.clear();
    GameObject* a = Box("A", {0, 0}, {2, 2}, true);
    GameObject* b = Box("B", {0.5f, 0}, {2, 2}, true);
    host.Step(2);
    ASSERT_EQ(Count(log, "A:TriggerEnter:B"), 1);
    log.clear();

    switch (how) {
      case How::Disable: b->GetComponent<BoxCollider>()->SetEnabled(false); break;
      case How::Deactivate: b->SetActive(false); break;
      case How::Destroy: Object::Destroy(b); break;
    }
    host.Step(3);
    EXPECT_EQ(Count(log, "A:TriggerExit:B"), 1) << static_cast<int>(how);
    EXPECT_EQ(Count(log, "A:TriggerStay:B"), 0) << static_cast<int>(how);
    EXPECT_EQ(Count(log, "A:TriggerEnter:B"), 0) << static_cast<int>(how);
    EXPECT_EQ(Count(log, "B:TriggerStay:A"), 0) << static_cast<int>(how);

    if (how == How::Disable) {
      // Switched on again, it meets A anew.
      b->GetComponent<BoxCollider>()->SetEnabled(true);
      host.Step(1);
      EXPECT_EQ(Count(log, "A:TriggerEnter:B"), 1);
    }
    Object::Destroy(a);
    if (how != How::Destroy) Object::Destroy(b);
    host.Step(1);
  }
}

// Switches the other side's collider off from inside its own callback.
class DisableOnEnter final : public Behaviour, public IPhysicsListener {
 public:
  void OnTriggerEnter(Collider* other) override { other->SetEnabled(false); }
};

TEST_F(PhysicsWorldTest, ColliderSwitchedOffInsideACallbackGetsNoFurtherEventsThatStep) {
  GameObject* a = Box("A", {0, 0}, {2, 2}, true);
  a->AddComponent<DisableOnEnter>();
  Box("B", {0.5f, 0}, {2, 2}, true);
  Box("C", {0, 0.5f}, {2, 2}, true);
  host.Step(1);
  // A's enter with B disables B: B's own enter is not delivered, both get exit.
  EXPECT_EQ(Count(log, "A:TriggerEnter:B"), 1);
  EXPECT_EQ(Count(log, "A:TriggerExit:B"), 1);
  EXPECT_EQ(Count(log, "B:TriggerEnter:A"), 0);
  EXPECT_EQ(Count(log, "B:TriggerEnter:C"), 0);
  host.Step(1);
  EXPECT_EQ(Count(log, "A:TriggerStay:B"), 0);
}

// Stays logged by a class above the one attached: the attached class
// overrides nothing itself.
class StayHeard : public Behaviour, public IPhysicsListener {
 public:
  explicit StayHeard(std::vector<std::string>* log) : log_(log) {}
  void OnTriggerStay(Collider* other) override { log_->push_back("stay:" + other->Name()); }
  void OnCollisionStay(const Collision& c) override { log_->push_back("collision stay:" + c.gameObject->Name()); }

 private:
  std::vector<std::string>* log_;
};
class StayHeardBelow final : public StayHeard {
 public:
  using StayHeard::StayHeard;
};
// Enters overridden where only the class itself can see them.
class EnterHeardPrivately final : public Behaviour, public IPhysicsListener {
 public:
  explicit EnterHeardPrivately(std::vector<std::string>* log) : log_(log) {}

 private:
  void OnTriggerEnter(Collider* other) override { log_->push_back("enter:" + other->Name()); }
  void OnCollisionEnter(const Collision& c) override { log_->push_back("collision enter:" + c.gameObject->Name()); }
  std::vector<std::string>* log_;
};

// Only the callbacks a listener's class overrides are called, wherever in
// its class the override sits: none is lost on a listener that overrides
// some of them.
TEST_F(PhysicsWorldTest, ListenersHearTheCallbacksTheirClassesOverrideWhereverTheOverrideSits) {
  const auto probe = [&](const std::string& name, Vector2 position, bool trigger) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform()->SetPosition({position.x, position.y, 0});
    o->AddComponent<BoxCollider>(Vector2{}, Vector2{2, 2}, trigger);
    o->AddComponent<StayHeardBelow>(&log);
    o->AddComponent<EnterHeardPrivately>(&log);
    return o;
  };
  probe("Probe", {0, 0}, true);
  GameObject::Create("Zone")->AddComponent<BoxCollider>(Vector2{}, Vector2{2, 2}, true);
  // A body sunk into the ground, pushed out to rest on it: it stays touching.
  probe("Body", {20, 0.5f}, false)->AddComponent<Rigidbody>()->SetUseGravity(false);
  GameObject* ground = GameObject::Create("Ground");
  ground->GetTransform()->SetPosition({20, -1, 0});
  ground->AddComponent<BoxCollider>(Vector2{}, Vector2{4, 2}, false);

  host.Step(3);
  EXPECT_EQ(Count(log, "enter:Zone"), 1);
  EXPECT_EQ(Count(log, "stay:Zone"), 2);
  EXPECT_EQ(Count(log, "collision enter:Ground"), 1);
  EXPECT_EQ(Count(log, "collision stay:Ground"), 2);
  EXPECT_EQ(log.size(), 6u);
}

// Switches the other collider off on enter and notes how many contacts
// the world counts right after.
class DisableAndCount final : public Behaviour, public IPhysicsListener {
 public:
  void OnTriggerEnter(Collider* other) override {
    other->SetEnabled(false);
    countsAfter.push_back(PhysicsWorld::Install(Runtime::Require()).ContactCount());
  }
  std::vector<size_t> countsAfter;
};

// A contact ended inside a callback is gone at once for the rest of the
// step, its exit is heard once, and the pair meets anew once the collider
// is back.
TEST_F(PhysicsWorldTest, AContactEndedInACallbackIsGoneAtOnceAndMeetsAgainWhenTheColliderIsBack) {
  GameObject* a = Box("A", {0, 0}, {2, 2}, true);
  auto* disabler = a->AddComponent<DisableAndCount>();
  GameObject* b = Box("B", {0.5f, 0}, {2, 2}, true);
  Box("C", {20, 0}, {2, 2}, true);
  Box("D", {20.5f, 0}, {2, 2}, true);
  host.Step(1);
  // Of (A, B) and (C, D), the first ended inside its own enter.
  EXPECT_EQ(disabler->countsAfter, std::vector<size_t>{1});
  EXPECT_EQ(Count(log, "A:TriggerExit:B"), 1);
  EXPECT_EQ(Count(log, "C:TriggerEnter:D"), 1);
  EXPECT_EQ(PhysicsWorld::Install(Runtime::Require()).ContactCount(), 1u);

  b->GetComponent<BoxCollider>()->SetEnabled(true);
  host.Step(1);
  EXPECT_EQ(Count(log, "A:TriggerEnter:B"), 2);
  EXPECT_EQ(Count(log, "A:TriggerExit:B"), 2);
  EXPECT_EQ(Count(log, "C:TriggerStay:D"), 1);
  EXPECT_EQ(Count(log, "A:TriggerStay:B"), 0);
}

// Hears stays, and switches a box off when it goes, as a hitbox's owner
// takes its box with it.
class SwitchOffWhenGone final : public Behaviour, public IPhysicsListener {
 public:
  SwitchOffWhenGone(Collider* box, int* stays) : box_(box), stays_(stays) {}
  void OnTriggerStay(Collider* /*other*/) override { ++*stays_; }

 protected:
  void OnDisable() override { box_->SetEnabled(false); }

 private:
  Collider* box_;
  int* stays_;
};

// A listener destroyed on its own ends a contact as it goes, so its
// object's listeners are looked up while it is still attached: the steps
// after it is freed no longer reach it, and the others still hear theirs.
TEST_F(PhysicsWorldTest, AListenerWhoseGoingEndsAContactIsNotCalledOnceFreed) {
  GameObject* a = Box("A", {0, 0}, {2, 2}, true);
  GameObject* b = Box("B", {0.5f, 0}, {2, 2}, true);
  Box("C", {0, 0.5f}, {2, 2}, true);
  int stays = 0;
  auto* keeper = a->AddComponent<SwitchOffWhenGone>(b->GetComponent<BoxCollider>(), &stays);
  host.Step(2);
  ASSERT_GT(stays, 0);
  Object::Destroy(keeper);
  host.Step(1);
  const int heardBefore = stays;
  EXPECT_EQ(Count(log, "A:TriggerExit:B"), 1);
  log.clear();
  host.Step(2);
  EXPECT_EQ(stays, heardBefore);
  EXPECT_EQ(Count(log, "A:TriggerStay:C"), 2);
  EXPECT_EQ(Count(log, "A:TriggerStay:B"), 0);
}

TEST_F(PhysicsWorldTest, LayerMatrixSwitchesPairsOff) {
  GameObject* a = Box("A", {0, 0}, {2, 2}, true);
  GameObject* b = Box("B", {0, 0}, {2, 2}, true);
  a->SetLayer(8);
  b->SetLayer(9);
  Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  host.Step(2);
  EXPECT_TRUE(log.empty());
  Physics::IgnoreLayerCollision(9, 8, false);
  host.Step(1);
  EXPECT_EQ(Count(log, "A:TriggerEnter:B"), 1);
}

TEST_F(PhysicsWorldTest, SolidStaticAndKinematicBoxesDoNotMeetEachOther) {
  Box("Wall", {0, 0}, {2, 2}, false);
  GameObject* k = Box("Platform", {0.5f, 0}, {2, 2}, false);
  k->AddComponent<Rigidbody>()->SetIsKinematic(true);
  host.Step(2);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Engine
