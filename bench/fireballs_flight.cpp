// Six fireballs of one staff in flight: one frame's move, growth and
// distance check of all six (the launcher's per-frame update). Goal: under
// 3 us a frame. The staff is a mage's staff on its own, so no fighter's
// sounds or damage rolls run.
//
// Checked: all six are still in flight at the end, and one more frame from
// a known place moves each one its 30 units.

#include <benchmark/benchmark.h>

#include <cmath>

#include "combat/items/WeaponController.h"
#include "combat/skills/FireballsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

void BM_SixFireballsInFlight(benchmark::State& state) {
  Engine::TestHost host;
  host.SetFrameTime(1.0f / 60);
  Engine::GameObject* staffObject = Engine::GameObject::Create("Staff");
  auto* staff = staffObject->AddComponent<WeaponController>();
  staff->ItemClass = EnumClass::Mage;
  auto* launcher = staffObject->AddComponent<FireballsController>();
  launcher->Init(nullptr, staff);
  for (int i = 0; i < 6; ++i) {
    launcher->PrepareFireball(false);
    launcher->ShotFireball();
  }
  // Far enough never to explode while timed.
  for (const auto& fireball : launcher->Fireballs()) fireball->maxDistance = 1e12f;
  host.Step();
  for (auto _ : state) launcher->updateFireballs();
  // One more frame from a known place: the same update moved every one.
  for (const auto& fireball : launcher->Fireballs()) {
    fireball->GetTransform()->SetPosition({0, 0, 0});
    fireball->FireballDistancePassed = 0;
  }
  launcher->updateFireballs();
  int flew = 0;
  for (const auto& fireball : launcher->Fireballs())
    flew += fireball->IsFireballInUse && !fireball->whileExplosion &&
            std::fabs(fireball->GetTransform()->Position().x - FireballsController::FireballSpeed) < 1e-2f &&
            std::fabs(fireball->FireballDistancePassed - FireballsController::FireballSpeed) < 1e-2f;
  if (launcher->Fireballs().size() != 6 || flew != 6) state.SkipWithError("the six fireballs did not all fly");
  state.SetLabel("goal: < 3 us a frame");
}
BENCHMARK(BM_SixFireballsInFlight);

}  // namespace
