// One fixed physics step with 200 moving trigger boxes that keep meeting and
// leaving each other; every box listens for its contacts.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/IPhysicsListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Engine;

class ContactCounter final : public Behaviour, public IPhysicsListener {
 public:
  void OnTriggerEnter(Collider*) override { ++count; }
  void OnTriggerStay(Collider*) override { ++count; }
  void OnTriggerExit(Collider*) override { ++count; }
  long count = 0;
};

void BM_PhysicsStep200MovingTriggers(benchmark::State& state) {
  TestHost host;
  PhysicsWorld& world = PhysicsWorld::Install(host.GetRuntime());
  world.SetGravity({});
  constexpr int kBoxes = 200;
  constexpr float kArena = 120.0f;
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < kBoxes; ++i) {
    GameObject* o = GameObject::Create("Box");
    o->GetTransform()->SetPosition({static_cast<float>((i * 37) % 120), static_cast<float>(i % 10), 0});
    o->AddComponent<BoxCollider>(Vector2{}, Vector2{2.0f + static_cast<float>(i % 3), 2.0f}, true);
    auto* body = o->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetVelocity(Vector2{(i % 2 ? 1.0f : -1.0f) * (5.0f + static_cast<float>(i % 7)), 0});
    o->AddComponent<ContactCounter>();
    bodies.push_back(body);
  }
  for (auto _ : state) {
    world.OnPhysicsStep(0.02f);
    for (Rigidbody* b : bodies) {
      const float x = b->Position().x;
      if ((x < 0 && b->Velocity().x < 0) || (x > kArena && b->Velocity().x > 0)) b->SetVelocity(-b->Velocity());
    }
  }
  state.counters["contacts"] = static_cast<double>(world.ContactCount());
}
BENCHMARK(BM_PhysicsStep200MovingTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
