// One Bats Rush of ten seconds with a bat every tenth of a second (about a
// hundred bats, some fifty in flight at once), frame by frame, in a fight
// arena with the enemy that casts it and a hero under the bats. Each
// iteration is one frame of 0.0167 s; a use starts again when the last one
// has ended and its bats are gone. The figure is the average frame.
// Goal: under 5 µs a frame. The second benchmark runs the same frame
// without a use, for the arena's own share.
//
// Checked: every use releases between 95 and 102 bats, each entering
// beyond the right edge at a height of 120 to 320.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/FightArena.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController_BatsRush.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/props/BombardingItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 5;
constexpr float kGroundTop = -70;
constexpr float kFrame = 0.0167f;

void BatsRush(benchmark::State& state, bool rushing) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = kFrame});
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    host.Step();
    Bench::FightArena arena(host, kGroundTop);
    GameManager* fight = arena.manager;
    SkillTemplates::Register();
    const Engine::JsonValue record = Engine::JsonReader::Parse(R"({"Skeleton":"0","Level":"10","Items":[]})").value;
    CharacterBase* hero = arena.Fighter("Hero", record, false, -300, true);
    CharacterBase* caster = arena.Fighter("Caster", record, true, 300, true);
    fight->Player = hero;
    fight->Players = {hero};
    fight->Enemy = caster;
    fight->Enemies = {caster};
    auto* skill = Bench::FightArena::MakeSkill<SkillController_BatsRush>(caster, EnumSkillType::BatsRush);
    if (!skill) {
      state.SkipWithError("the fighters or the skill did not build (are the resources found?)");
      return;
    }
    skill->PostSetup(caster);
    skill->Skill_Time = 10;
    skill->Skills_Delay = 0.1f;
    long uses = 0, wrong = 0, frames = 0;
    // Creatures of the running use already checked.
    size_t checked = 0;
    const auto checkUse = [&] {
      const size_t released = skill->spawnedItems.size();
      if (released < 95 || released > 102) ++wrong;
    };
    const auto inFlight = [&] {
      for (const auto& bat : skill->spawnedItems)
        if (bat.Get()) return true;
      return false;
    };
    for (auto _ : state) {
      if (rushing && skill->isFinished && !inFlight()) {
        if (uses > 0) checkUse();
        // The bats strike the hero now and then: it starts each use whole.
        hero->HP = hero->MaxHP();
        skill->PlaySkill(caster, hero, nullptr, 0, false, true, {}, true);
        ++uses;
        checked = 0;
      }
      host.Step();
      ++frames;
      // A new bat is read before the next frame moves it.
      for (; checked < skill->spawnedItems.size(); ++checked) {
        const BombardingItemController* bat = skill->spawnedItems[checked].Get();
        if (!bat) continue;
        const Engine::Vector3 at = bat->GetTransform()->Position();
        if (at.x < fight->RightBoundary || at.y < 120 || at.y > 320) ++wrong;
      }
    }
    if (wrong > 0)
      state.SkipWithError((std::to_string(wrong) + " bats or uses out of place over " + std::to_string(uses) +
                           " uses")
                              .c_str());
    state.counters["uses"] = static_cast<double>(uses);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["goal_us"] = kGoalUs;
    SkillTemplates::Unregister();
  }
  Engine::RunWideState::Reset();
}
void BM_BatsRush_FrameOfAUse(benchmark::State& state) { BatsRush(state, true); }
void BM_BatsRush_FrameWithoutUse(benchmark::State& state) { BatsRush(state, false); }
BENCHMARK(BM_BatsRush_FrameOfAUse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatsRush_FrameWithoutUse)->Unit(benchmark::kMicrosecond);

}  // namespace
