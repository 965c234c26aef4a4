// A minute of a spearman mirror fight on auto battle: two spearmen (the
// fight's skills spearman, carrying Spear Throw besides its class skills
// Stabs and Bash) built from their record the way the fight builds them,
// the hero in auto battle and the opponent on its computer player, in the
// arena with its edges at ±1000. 3,600 frames of the whole engine loop at
// 60 frames a second headless: the controllers' steps, physics and the
// weapons' and spears' contacts, the rigs, the skills, clips and tweens.
// Goal: under 60 ms a fight minute (1,000 times real time).
//
// Checked: every timed fight ran its 3,600 frames, both machines changed
// state, both spearmen threw spears and a thrown spear hurt someone, and
// the fight either ended with a death or still had both standing.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/FightArena.h"
#include "combat/ai/FSMSystem.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController_SpearThrow.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

constexpr double kGoalMs = 60;
constexpr int kFrames = 3600;
constexpr float kGroundTop = -70;
constexpr float kStartX = 175;

struct Seen {
  int frames = 0;
  int changes[2] = {0, 0};
  int throws[2] = {0, 0};
  int spearHits[2] = {0, 0};
  float lost[2] = {0, 0};
  bool oneDown = false, bothStanding = false;
};

// The fighters' controllers, once a frame each: the base update, then the
// computer's step while the controls are there (the hero's auto battle,
// the opponent's machine). Counts the machines' changes and the throws.
class Controllers final : public Engine::Behaviour {
 public:
  CharacterBase* fighters[2] = {nullptr, nullptr};
  Seen* seen = nullptr;

  void Update() override {
    for (int i = 0; i < 2; ++i) {
      CharacterBase* self = fighters[i];
      CharacterBase* other = fighters[1 - i];
      if (self->HP <= 0 || other->HP <= 0) continue;
      self->BaseUpdate();
      if (self->IsControlsAvailable()) {
        if (i == 0)
          self->AIUpdatePlayer(other);
        else
          self->AIUpdateEnemy(other);
      }
      const StateID now = self->FSMController ? self->FSMController->CurrentStateID() : state_[i];
      if (state_[i] != StateID::NullStateID && now != state_[i]) ++seen->changes[i];
      state_[i] = now;
      // A throw starts the skill's cool-down.
      const SkeletonController* rig = self->Skeleton.Get();
      const auto* spear =
          dynamic_cast<const SkillController_SpearThrow*>(rig ? rig->SkillOf(EnumSkillType::SpearThrow) : nullptr);
      const float timer = spear ? spear->Skill_CD_Timer : 0;
      if (timer > cooldown_[i]) ++seen->throws[i];
      cooldown_[i] = timer;
      // The count starts again at each throw.
      const int broken = spear ? spear->numberOfBrokenSpears : 0;
      if (broken > broken_[i]) seen->spearHits[i] += broken - broken_[i];
      broken_[i] = broken;
    }
  }

 private:
  StateID state_[2] = {StateID::NullStateID, StateID::NullStateID};
  float cooldown_[2] = {0, 0};
  int broken_[2] = {0, 0};
};

// The fight's skills spearman with Spear Throw added to its skills.
std::optional<Engine::JsonValue> SpearmanRecord() {
  const std::optional<std::string> text = Engine::Resources::LoadText("Fight/skills-2");
  Engine::JsonReadResult parsed = text ? Engine::JsonReader::Parse(*text) : Engine::JsonReadResult{};
  if (!parsed || !parsed.value["Opponents"].IsArray()) return std::nullopt;
  for (const Engine::JsonValue& entry : parsed.value["Opponents"].Items())
    if (entry["Skills"].Find("Stabs") && entry["Skills"].Find("Bash")) {
      Engine::JsonValue record = entry;
      Engine::JsonValue skills = record["Skills"];
      skills.Set("SpearThrow", Engine::JsonValue(3));
      record.Set("Skills", std::move(skills));
      return record;
    }
  return std::nullopt;
}

Seen FightMinute(benchmark::State& state, const Engine::JsonValue& record, int seed, std::string& fault) {
  Seen seen;
  Engine::TestHost host({.frameTime = 1.0f / 60.0f});
  Testing::RemoteParametersFake remote;
  host.Step();
  Bench::FightArena arena(host, kGroundTop);
  GameManager* fight = arena.manager;
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  GameManager::CurrentGameType = GameType::ArenaBattle;
  SkillTemplates::EnsureRegistered();
  Engine::Random::InitState(seed);
  CharacterBase* hero = arena.Fighter("Player", record, false, -kStartX, true);
  CharacterBase* opponent = arena.Fighter("Enemy", record, true, kStartX, true);
  opponent->IsAI = true;
  fight->Player = hero;
  fight->Enemy = opponent;
  fight->Players = {Engine::Handle<CharacterBase>(hero)};
  fight->Enemies = {Engine::Handle<CharacterBase>(opponent)};
  hero->InitAIPlayer();
  opponent->InitAI();
  GameManager::SimulateAI = true;
  for (CharacterBase* f : {hero, opponent}) {
    const SkeletonController* rig = f->Skeleton.Get();
    if (!rig || !dynamic_cast<const SkillController_SpearThrow*>(rig->SkillOf(EnumSkillType::SpearThrow)) ||
        !rig->MainWeapon)
      fault = "a spearman has no spear or no Spear Throw";
  }
  auto* controllers = Engine::GameObject::Create("Controllers")->AddComponent<Controllers>();
  controllers->fighters[0] = hero;
  controllers->fighters[1] = opponent;
  controllers->seen = &seen;
  // Settled on the floor; the skills count down once the fight has started.
  host.Step(30);
  fight->isGameStarted = true;
  const float hp[2] = {hero->HP, opponent->HP};

  state.ResumeTiming();
  for (int i = 0; i < kFrames; ++i) {
    host.Step();
    ++seen.frames;
  }
  state.PauseTiming();

  seen.lost[0] = hp[0] - hero->HP;
  seen.lost[1] = hp[1] - opponent->HP;
  seen.oneDown = hero->HP <= 0 || opponent->HP <= 0;
  seen.bothStanding = hero->HP > 0 && opponent->HP > 0;
  GameManager::SimulateAI = false;
  return seen;
}

void BM_SpearmanMirrorFightMinute(benchmark::State& state) {
  Engine::RunWideState::Reset();
  const std::optional<Engine::JsonValue> record = SpearmanRecord();
  if (!record) {
    state.SkipWithError("Fight/skills-2 has no spearman with Stabs and Bash");
    return;
  }
  std::string fault;
  Seen last;
  int seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    const Seen seen = FightMinute(state, *record, seed++, fault);
    Engine::RunWideState::Reset();
    if (fault.empty()) {
      if (seen.frames != kFrames)
        fault = "the fight ran " + std::to_string(seen.frames) + " frames";
      else if (seen.changes[0] == 0 || seen.changes[1] == 0)
        fault = "a machine never changed state";
      else if (seen.throws[0] == 0 || seen.throws[1] == 0)
        fault = "a spearman never threw (hero " + std::to_string(seen.throws[0]) + ", opponent " +
                std::to_string(seen.throws[1]) + ")";
      else if (seen.spearHits[0] + seen.spearHits[1] == 0)
        fault = "no thrown spear hurt anyone";
      else if (!seen.oneDown && !seen.bothStanding)
        fault = "the fight neither ended with a death nor kept both spearmen standing";
    }
    last = seen;
    state.ResumeTiming();
  }
  Engine::RunWideState::Reset();
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  state.counters["hero_throws"] = last.throws[0];
  state.counters["opponent_throws"] = last.throws[1];
  state.counters["spear_hits"] = last.spearHits[0] + last.spearHits[1];
  state.counters["hero_lost"] = last.lost[0];
  state.counters["opponent_lost"] = last.lost[1];
  state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_SpearmanMirrorFightMinute)->Unit(benchmark::kMillisecond);

}  // namespace
