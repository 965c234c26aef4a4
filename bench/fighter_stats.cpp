// A fighter's stat reads as the fight makes them: maximum HP and damage on
// every hit, the movement step on every movement step of every fighter
// (goal: under 2 µs a read). The fighter is built from a character record in
// a fight scene set-up: the fight manager with the player's team, the scene
// manager in "FightScene", a remote document of a running game, the clans'
// bonuses, and item totals as equipping leaves them. Nothing is cached, so
// each read walks all its sources.

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"
#include "game/content/ItemArtTemplates.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

constexpr const char* kRecord =
    R"({"Class":"0","Level":"24","Skeleton":"0","Name":"Brann","Outfit":0,"Skills":{"Charge":"3","PowerField":"2"},)"
    R"("Items":[],"IsMythic":false})";

struct World {
  World() {
    remote.recordFetched = false;
    for (int i = 0; i < 1'000; ++i) remote.remote["_GAME_TUNING_" + std::to_string(i)] = std::to_string(i);
    host.SetFrameTime(1.0f / 60);
    host.Step();
    scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
    scenes->currentSceneName = "FightScene";
    fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();

    // The game's item art, so the fighter wears its basic pieces.
    [[maybe_unused]] static const bool art = RegisterItemArtTemplates();
    auto* object = Engine::GameObject::Create("Hero");
    object->AddComponent<Engine::Rigidbody>();
    hero = object->AddComponent<CharacterBase>();
    hero->InitializeFromJson(Engine::JsonReader::Parse(kRecord).value, false, EnumSkeleton::Count, -1, true, false,
                             false, false);
    fight->Players = {Engine::Handle<CharacterBase>(hero)};
    // The totals a helmet, armour, sword and shield leave after equipping.
    ItemStats& items = hero->Stats->StatsFromItems;
    items.SetHP(2400);
    items.SetDamage(310);
    items.MovementSpeed = 0.12f;
    items.DodgeChance = 0.04f;
    hero->Passive_Increased_HP_Percent = 0.1f;
    hero->Passive_Increased_Damage_Percent = 0.05f;
    hero->HP = hero->MaxHP();
  }

  Engine::TestHost host;
  Testing::RemoteParametersFake remote;
  NeighbourEntry<std::optional<float>(EnumItemStat)> clans{
      FighterNeighbours::ClansUpgradeValue, [](EnumItemStat stat) {
        return stat == EnumItemStat::HP || stat == EnumItemStat::Damage ? std::optional<float>(5) : std::nullopt;
      }};
  VARNScenesManager* scenes = nullptr;
  GameManager* fight = nullptr;
  CharacterBase* hero = nullptr;
};

bool Near(float value, float expected) { return std::fabs(value - expected) <= 1e-3f * std::fabs(expected); }

void BM_FighterMaxHP(benchmark::State& state) {
  World world;
  float hp = 0;
  for (auto _ : state) {
    hp = world.hero->MaxHP();
    benchmark::DoNotOptimize(hp);
  }
  // (900 class + 2400 items) × 1.05 clan × 1.1 passive.
  if (!Near(hp, 3300 * 1.05f * 1.1f)) state.SkipWithError("the maximum HP is not the record's and items'");
  state.SetLabel("goal: < 2 us");
}
BENCHMARK(BM_FighterMaxHP);

void BM_FighterDamage(benchmark::State& state) {
  World world;
  float damage = 0;
  for (auto _ : state) {
    damage = world.hero->Damage();
    benchmark::DoNotOptimize(damage);
  }
  if (!Near(damage, 310 * 1.05f * 1.05f)) state.SkipWithError("the damage is not the items' with the bonuses");
  state.SetLabel("goal: < 2 us");
}
BENCHMARK(BM_FighterDamage);

void BM_FighterCurrentMovementSpeed(benchmark::State& state) {
  World world;
  SkeletonController* rig = world.hero->Skeleton.Get();
  float step = 0;
  bool jumping = false;
  for (auto _ : state) {
    rig->IsWhileJump = jumping;
    step = world.hero->CurrentMovementSpeed();
    benchmark::DoNotOptimize(step);
    jumping = !jumping;
  }
  rig->IsWhileJump = false;
  if (!Near(world.hero->CurrentMovementSpeed(), 6 * 1.1f * 1.12f)) state.SkipWithError("the step is not the class's");
  state.SetLabel("goal: < 2 us");
}
BENCHMARK(BM_FighterCurrentMovementSpeed);

}  // namespace
