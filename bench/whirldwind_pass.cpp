// One Whirldwind hit pass over a survival-tower wave of 20 opponents built
// from their records the way the fight builds them: for each, the shield
// and reach checks, and for those in reach the damage roll, the hit with
// its knock-back and the weapon enchantments' chances. Two waves: all 20
// in reach (every pass hits all), and all 20 beyond it (the pass that is
// tried again every frame until someone comes near). Goal: under 20 µs a
// pass.
//
// Checked: a hitting pass cost each of the 20 HP; a missing pass cost none.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/FightArena.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController_Whirldwind.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 20;
constexpr float kGroundTop = -70;
constexpr int kWave = 20;
constexpr float kMaxHP = 1e7f;

void WhirlPass(benchmark::State& state, float waveDistance, bool expectHits) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    host.Step();
    Bench::FightArena arena(host, kGroundTop);
    GameManager* fight = arena.manager;
    GameManager::CurrentGameType = GameType::SurvivalTower;
    SkillTemplates::Register();
    const Engine::JsonValue heroRecord = Engine::JsonReader::Parse(R"({"Skeleton":"0","Level":"10","Items":[]})").value;
    const Engine::JsonValue enemyRecord = Engine::JsonReader::Parse(R"({"Skeleton":"1","Level":"10","Items":[]})").value;
    CharacterBase* hero = arena.Fighter("Hero", heroRecord, false, 0, true);
    fight->Player = hero;
    fight->Players = {hero};
    std::vector<CharacterBase*> wave;
    for (int i = 0; i < kWave; ++i) {
      // Both sides of the hero, spread over the reach (or beyond it).
      const float side = i % 2 == 0 ? 1.0f : -1.0f;
      const float x = side * (waveDistance + static_cast<float>(i) * 5);
      CharacterBase* enemy = arena.Fighter("Enemy", enemyRecord, true, x, true);
      enemy->IS_FORCED_MAX_HP = true;
      enemy->FORCED_MAX_HP = kMaxHP;
      enemy->HP = kMaxHP;
      enemy->IS_FORCED_DODGE = true;
      enemy->FORCED_DODGE = 0;
      fight->Enemies.emplace_back(enemy);
      wave.push_back(enemy);
    }
    fight->Enemy = wave.front();
    auto* skill = Bench::FightArena::MakeSkill<SkillController_Whirldwind>(hero, EnumSkillType::Whirldwind);
    if (!skill || !wave.front()->Skeleton) {
      state.SkipWithError("the fighters or the skill did not build (are the resources found?)");
      return;
    }
    skill->SetAtLevel(1);
    skill->PlaySkill(hero, wave.front(), &fight->Enemies, 0, false, true, {}, true);
    host.Step();

    long passes = 0, wrong = 0;
    std::vector<float> before(kWave);
    // The bodies' overlap pushed the hero aside in that frame: each pass
    // starts from the middle of the wave.
    Engine::Transform* heroAt = hero->GetTransform();
    const Engine::Vector3 start{0, heroAt->Position().y, heroAt->Position().z};
    for (auto _ : state) {
      heroAt->SetPosition(start);
      for (int i = 0; i < kWave; ++i) {
        if (wave[i]->HP < kMaxHP / 2) wave[i]->HP = kMaxHP;
        before[i] = wave[i]->HP;
      }
      skill->HitPass();
      ++passes;
      for (int i = 0; i < kWave; ++i)
        if ((wave[i]->HP < before[i]) != expectHits) ++wrong;
    }
    if (wrong > 0)
      state.SkipWithError((std::to_string(wrong) + " of " + std::to_string(passes * kWave) +
                           (expectHits ? " opponents in reach took no hit" : " opponents beyond reach were hit"))
                              .c_str());
    state.counters["passes"] = static_cast<double>(passes);
    state.counters["goal_us"] = kGoalUs;
    skill->StopSkill();
    SkillTemplates::Unregister();
    GameManager::CurrentGameType = GameType::ArenaBattle;
  }
  Engine::RunWideState::Reset();
}

void BM_WhirldwindPass_AllInReach(benchmark::State& state) { WhirlPass(state, 60, true); }
void BM_WhirldwindPass_NoneInReach(benchmark::State& state) { WhirlPass(state, 600, false); }
BENCHMARK(BM_WhirldwindPass_AllInReach)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WhirldwindPass_NoneInReach)->Unit(benchmark::kMicrosecond);

}  // namespace
