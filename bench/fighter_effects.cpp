// One frame of the engine loop with forty running status effects on one
// fighter, every one ticking in that frame: forty precise-blow bleedings
// with an interval shorter than a frame, each tick a hit through the
// fighter's damage intake. Headless at 60 frames a second. Goal: under
// 50 µs a frame.
//
// Checked: a timed frame ticked all forty (the fighter lost forty ticks of
// HP in one frame) and every effect still runs.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/scenes/VARNScenesManager.h"
#include "combat/effects/EffectBase.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/EnumAttackType.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"
#include "game/content/EffectTemplates.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 50;
constexpr int kEffects = 40;
constexpr float kMaxHP = 1000000;
// A blow of 4: a quarter of it, 1 HP, each tick.
constexpr float kBlow = 4;

CharacterBase* Fighter(GameManager& fight, const char* name, float x, bool isEnemy) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  object->GetTransform()->SetPosition({x, -70, 0});
  object->AddComponent<Engine::Rigidbody>();
  auto* fighter = object->AddComponent<CharacterBase>();
  auto* rig = Engine::GameObject::Create("Skeleton", object->GetTransform())->AddComponent<SkeletonController>();
  rig->IsEnemy = isEnemy;
  rig->ReferencedCharacter = fighter;
  rig->EffectsContainer = Engine::GameObject::Create("EffectsContainer", rig->GetTransform());
  fighter->Skeleton = rig;
  fighter->ReferencedHUD = Engine::GameObject::Create("HUD")->AddComponent<HUDController>();
  fighter->Stats.emplace();
  fighter->Stats->PercentDamagePerAttack[static_cast<size_t>(EnumAttackType::AttackChain1)] = 1;
  fighter->IsEnemy = fighter->IsAI = isEnemy;
  fighter->IsMainCharacter = true;
  fighter->IS_FORCED_MAX_HP = true;
  fighter->FORCED_MAX_HP = kMaxHP;
  fighter->HP = kMaxHP;
  fighter->IS_FORCED_DAMAGE = true;
  fighter->FORCED_DAMAGE = kBlow;
  (isEnemy ? fight.Enemy : fight.Player) = fighter;
  (isEnemy ? fight.Enemies : fight.Players).emplace_back(fighter);
  return fighter;
}

void BM_FortyEffectsTicking(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    host.Step();
    RegisterEffectTemplates();
    Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
    auto* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    fight->LeftBoundary = -1000;
    fight->RightBoundary = 1000;
    auto* factory = Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    CharacterBase* attacker = Fighter(*fight, "Enemy", 300, true);
    CharacterBase* target = Fighter(*fight, "Player", 0, false);

    // Lasting far beyond the run, ticking every frame.
    const EffectData bleeding{1.0e6f, 0.001f, 0.25f};
    std::vector<Engine::Handle<EffectBase>> effects;
    for (int i = 0; i < kEffects; ++i)
      effects.emplace_back(
          factory->CreateEffect(EnumEffect::BleedingPreciseBlow, attacker, target, &bleeding, false));
    // Past the first ticks a quarter second in.
    host.Step(20);

    for (auto _ : state) {
      target->HP = kMaxHP;
      host.Step(1);
    }

    target->HP = kMaxHP;
    host.Step(1);
    const float lost = kMaxHP - target->HP;
    int running = 0;
    for (const auto& effect : effects)
      if (effect && !effect->isFinished) ++running;
    std::string fault;
    if (running != kEffects)
      fault = std::to_string(running) + " of " + std::to_string(kEffects) + " effects still run";
    else if (lost != kEffects)
      fault = "a frame's ticks cost " + std::to_string(lost) + " HP, not one a bleeding";
    if (!fault.empty()) state.SkipWithError(fault.c_str());
    state.counters["ticks_per_frame"] = lost;
    state.counters["goal_us"] = kGoalUs;
    UnregisterEffectTemplates();
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_FortyEffectsTicking)->Unit(benchmark::kMicrosecond);

}  // namespace
