// One frame of a spearman in Stabs, built from its record the way the
// fight builds it: the skill's own step of the frame — the cool-down tick,
// the auto-aimed blow it asks of the rig every frame (refused while a blow
// runs, a new one started when the last is over: one start in eight frames
// here) and the flurry's timer. Goal: under 5 µs a frame.
//
// Checked: the flurry ran through every timed frame at its attack-speed
// bonus, and each freed frame started a blow.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/FightArena.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController_Stabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 5;
constexpr float kGroundTop = -70;
constexpr long kFramesPerBlow = 8;

// The skill with its frame step callable from the timing loop.
class TimedStabs final : public SkillController_Stabs {
 public:
  void Frame() { Update(); }
};

void BM_StabsFrame(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    host.Step();
    Bench::FightArena arena(host, kGroundTop);
    GameManager* fight = arena.manager;
    const Engine::JsonValue heroRecord = Engine::JsonReader::Parse(R"({"Class":"1","Skeleton":"0","Level":"10","Items":[]})").value;
    const Engine::JsonValue enemyRecord = Engine::JsonReader::Parse(R"({"Skeleton":"1","Level":"10","Items":[]})").value;
    CharacterBase* hero = arena.Fighter("Hero", heroRecord, false, 0, true);
    CharacterBase* enemy = arena.Fighter("Enemy", enemyRecord, true, 150, true);
    fight->Player = hero;
    fight->Players = {hero};
    fight->Enemy = enemy;
    fight->Enemies = {enemy};
    SkeletonController* rig = hero->Skeleton.Get();
    if (!rig || !enemy->Skeleton) {
      state.SkipWithError("the fighters did not build (are the resources found?)");
      return;
    }
    Engine::GameObject* holder = Engine::GameObject::Create("Skill_Stabs", rig->EnsureSkillsContainer()->GetTransform());
    auto* stabs = holder->AddComponent<TimedStabs>();
    stabs->Owner = hero;
    stabs->BaseSetup();
    stabs->SkillType = EnumSkillType::Stabs;
    stabs->SetAtLevel(1);
    stabs->PlaySkill(hero, enemy, &fight->Enemies, 0, false, true, {}, true);
    host.Step();

    long frames = 0, freed = 0, started = 0, stopped = 0;
    for (auto _ : state) {
      const bool free = frames % kFramesPerBlow == 0;
      if (free) {
        rig->IsWhileAttack = false;
        ++freed;
      }
      // The flurry never runs out while it is timed.
      stabs->Skill_Timer = stabs->Skill_Time;
      stabs->Frame();
      ++frames;
      if (free && rig->IsWhileAttack) ++started;
      if (!stabs->IsWhileStabs) ++stopped;
    }
    std::string fault;
    if (stopped > 0 || hero->SkillIncreasedAttackSpeed != stabs->Skill_IncreasedAttackSpeed)
      fault = "the flurry stopped in " + std::to_string(stopped) + " of " + std::to_string(frames) + " frames";
    else if (started != freed)
      fault = "only " + std::to_string(started) + " of " + std::to_string(freed) + " freed frames started a blow";
    if (!fault.empty()) state.SkipWithError(fault.c_str());
    state.counters["blows"] = static_cast<double>(started);
    state.counters["goal_us"] = kGoalUs;
    stabs->StopSkill();
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_StabsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
