// A fire-phase frame of the world boss dragon that scans its fire: 500 live
// particles read into the dragon's reused buffer and each tested against the
// hero, who stands out of the fire so that every particle is tested (goal:
// under 20 µs, and no allocation once the first frame has sized the buffer).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/TestHost.h"
#include "screens/modes/worldboss/WorldBossController.h"

namespace {

using namespace Quenthal;

constexpr double kGoalNs = 20000;
constexpr int kParticles = 500;

void BM_WorldBossFireFrame(benchmark::State& state) {
  Engine::TestHost host({.frameTime = 1.0f / 60});
  Engine::GameObject* heroObject = Engine::GameObject::Create("Hero");
  heroObject->GetTransform()->SetPosition({-900, -70, 0});
  auto* hero = heroObject->AddComponent<CharacterBase>();

  Engine::GameObject* dragonObject = Engine::GameObject::Create("Dragon");
  Engine::GameObject* mouth = Engine::GameObject::Create("FlameParticles", dragonObject->GetTransform());
  mouth->GetTransform()->SetPosition({300, 100, 0});
  auto* fire = mouth->AddComponent<Engine::ParticleSystem>();
  fire->SetPlayOnAwake(false);
  fire->SetMaxParticles(kParticles);
  fire->SetStartLifetime(1000);
  fire->SetStartSpeed(200);
  Engine::ParticleLook look;
  look.direction = 195;
  look.spread = 30;
  look.space = Engine::ParticleSimulationSpace::World;
  fire->SetLook(look);
  auto* dragon = dragonObject->AddComponent<WorldBossController>();
  host.Step();
  fire->Play();
  fire->Emit(kParticles);
  host.StepSeconds(0.5);
  dragon->flameParticles = fire;
  dragon->opponent = hero;
  dragon->isWhileFire = true;
  dragon->isWhileFlameBreath = true;
  dragon->distToDealDamageFromFire = 150;
  // The first frame sizes the buffer.
  dragon->flameCheckTicks = 0;
  dragon->Update();

  const long long before = Bench::gAllocations.load();
  bool everInFire = false;
  for (auto _ : state) {
    dragon->flameCheckTicks = 0;
    dragon->Update();
    everInFire = everInFire || dragon->isOpponentInFire;
    benchmark::DoNotOptimize(dragon->flameCheckTicks);
  }
  const long long allocations = Bench::gAllocations.load() - before;

  // The scan saw the particles: moved into the fire, the hero is found.
  const Engine::Vector3 firstAt{dragon->particles.front().x, dragon->particles.front().y, 0};
  heroObject->GetTransform()->SetPosition(firstAt);
  dragon->flameCheckTicks = 0;
  dragon->Update();
  if (fire->ParticleCount() != kParticles || dragon->particles.size() < static_cast<size_t>(kParticles))
    state.SkipWithError("the fire did not hold its 500 particles");
  else if (everInFire || !dragon->isOpponentInFire || dragon->flameCheckTicks != 0.25f)
    state.SkipWithError("the scan did not tell where the hero stood");
  else if (allocations != 0)
    state.SkipWithError("a fire frame allocated after the first");
  state.counters["goal_ns"] = kGoalNs;
  state.counters["allocs"] = static_cast<double>(allocations);
}
BENCHMARK(BM_WorldBossFireFrame);

}  // namespace
