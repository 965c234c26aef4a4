// One fixed physics step with 200 moving trigger boxes that keep meeting and
// leaving each other; every box listens for its contacts. Each step's
// callbacks are checked against its contacts, and the last step's contacts
// against the boxes that overlap.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/IPhysicsListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Engine;

// One fixed step of 200 moving trigger boxes: a fortieth of the 20 ms step.
constexpr double kGoalUs = 500;

// Callbacks of every box, counted together: each pair in contact after a
// step tells both of its boxes (an enter or a stay).
struct Calls {
  long inContact = 0;
  long exits = 0;
};

class ContactCounter final : public Behaviour, public IPhysicsListener {
 public:
  void OnTriggerEnter(Collider*) override { ++calls->inContact; }
  void OnTriggerStay(Collider*) override { ++calls->inContact; }
  void OnTriggerExit(Collider*) override { ++calls->exits; }
  Calls* calls = nullptr;
};

// Pairs of boxes that overlap now, found one against every other.
size_t OverlappingPairs(const std::vector<BoxCollider*>& boxes) {
  size_t pairs = 0;
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) pairs += boxes[i]->Bounds().Overlaps(boxes[j]->Bounds()) ? 1 : 0;
  return pairs;
}

void BM_PhysicsStep200MovingTriggers(benchmark::State& state) {
  TestHost host;
  PhysicsWorld& world = PhysicsWorld::Install(host.GetRuntime());
  world.SetGravity({});
  constexpr int kBoxes = 200;
  constexpr float kArena = 120.0f;
  std::vector<Rigidbody*> bodies;
  std::vector<BoxCollider*> boxes;
  Calls calls;
  for (int i = 0; i < kBoxes; ++i) {
    GameObject* o = GameObject::Create("Box");
    o->GetTransform()->SetPosition({static_cast<float>((i * 37) % 120), static_cast<float>(i % 10), 0});
    boxes.push_back(o->AddComponent<BoxCollider>(Vector2{}, Vector2{2.0f + static_cast<float>(i % 3), 2.0f}, true));
    auto* body = o->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetVelocity(Vector2{(i % 2 ? 1.0f : -1.0f) * (5.0f + static_cast<float>(i % 7)), 0});
    o->AddComponent<ContactCounter>()->calls = &calls;
    bodies.push_back(body);
  }
  for (auto _ : state) {
    calls.inContact = 0;
    world.OnPhysicsStep(0.02f);
    if (calls.inContact != 2 * static_cast<long>(world.ContactCount())) {
      state.SkipWithError("the callbacks of a step do not match its contacts");
      break;
    }
    for (Rigidbody* b : bodies) {
      const float x = b->Position().x;
      if ((x < 0 && b->Velocity().x < 0) || (x > kArena && b->Velocity().x > 0)) b->SetVelocity(-b->Velocity());
    }
  }
  // The last step's contacts are exactly the boxes that overlap.
  const size_t overlapping = OverlappingPairs(boxes);
  if (world.ContactCount() != overlapping || overlapping == 0)
    state.SkipWithError(("the last step has " + std::to_string(world.ContactCount()) + " contacts for " +
                         std::to_string(overlapping) + " overlapping pairs")
                            .c_str());
  state.counters["exits"] = static_cast<double>(calls.exits);
  state.counters["contacts"] = static_cast<double>(world.ContactCount());
  state.counters["goal_us"] = kGoalUs;
}
BENCHMARK(BM_PhysicsStep200MovingTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
