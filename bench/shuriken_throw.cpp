// One Shuriken Toss of a mythic assassin: the throw (its damage roll and
// the six launch waits on the central game state) and the frame that runs
// all six launches (each shuriken armed, placed at its height and given
// its speed), in a fight arena with the assassin alone. The frame is 0.1 s
// long, so that the last launch (0.1 s after the first) falls in it, and
// so is the physics step: one fixed step a frame, not five.
// Goal: under 50 µs a throw. The second benchmark runs the same frame
// without a throw, for the arena's own share.
//
// Checked: after each throw all six shurikens fly, at the heights -90,
// -50, -10 over the thrower's y repeated, at speeds in [700, 1300].

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/FightArena.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController_ShurikenToss.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 50;
constexpr float kGroundTop = -70;
constexpr size_t kShurikens = 6;

// With `throwing` false the same frame runs without a throw: the share of
// the figure that is the arena's own frame.
void ShurikenThrow(benchmark::State& state, bool throwing) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 0.1f});
    Engine::Time::SetFixedDeltaTime(0.1f);
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    host.Step();
    Bench::FightArena arena(host, kGroundTop);
    GameManager* fight = arena.manager;
    SkillTemplates::Register();
    const Engine::JsonValue record = Engine::JsonReader::Parse(R"({"Skeleton":"0","Level":"10","Items":[]})").value;
    CharacterBase* hero = arena.Fighter("Hero", record, false, 0, true);
    fight->Player = hero;
    fight->Players = {hero};
    SkeletonController* rig = hero->Skeleton.Get();
    if (rig) rig->Type = EnumClass::Assassin;
    hero->isMythic = true;
    auto* skill = Bench::FightArena::MakeSkill<SkillController_ShurikenToss>(hero, EnumSkillType::ShurikenToss);
    if (!skill) {
      state.SkipWithError("the fighter or the skill did not build (are the resources found?)");
      return;
    }
    skill->PostSetup(hero);
    if (skill->ItemsToThrow.size() != kShurikens) {
      state.SkipWithError("a mythic assassin's toss does not have six shurikens");
      return;
    }
    const float heights[] = {-90, -50, -10};
    long throws = 0, wrong = 0;
    for (auto _ : state) {
      if (throwing) skill->PlaySkill(hero, nullptr, nullptr, 0, false, true, {}, true);
      host.Step();
      if (!throwing) continue;
      ++throws;
      // The launches' places are read before the next frame moves them.
      const float base = hero->Y();
      for (size_t i = 0; i < kShurikens; ++i) {
        const ThrowingItemController* item = skill->ItemsToThrow[i].Get();
        if (!item || !item->IsWhileThrow || item->Speed < 700 || item->Speed > 1300 ||
            std::fabs(item->GetTransform()->Position().y - (base + heights[i % 3])) > 1e-3f)
          ++wrong;
      }
    }
    if (wrong > 0)
      state.SkipWithError(
          (std::to_string(wrong) + " of " + std::to_string(throws * static_cast<long>(kShurikens)) +
           " shurikens did not fly as thrown")
              .c_str());
    state.counters["throws"] = static_cast<double>(throws);
    state.counters["goal_us"] = kGoalUs;
    SkillTemplates::Unregister();
    Engine::Time::SetFixedDeltaTime(0.02f);
  }
  Engine::RunWideState::Reset();
}
void BM_ShurikenThrow_SixShurikens(benchmark::State& state) { ShurikenThrow(state, true); }
void BM_ShurikenThrow_FrameWithoutThrow(benchmark::State& state) { ShurikenThrow(state, false); }
BENCHMARK(BM_ShurikenThrow_SixShurikens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShurikenThrow_FrameWithoutThrow)->Unit(benchmark::kMicrosecond);

}  // namespace
