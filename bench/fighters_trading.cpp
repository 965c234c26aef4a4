// One whole frame of the engine loop with two shield fighters trading blows
// in the arena: each dashes at the other with Charge whenever the skill is
// ready (from this close the dash strikes at once), else walks in and
// swings its chain once the other is in reach; both are set back apart
// every two seconds so the exchange goes on. Input, the fixed
// steps with physics and the weapons' contacts, the rigs and the skills'
// updates, the clips, tweens and the late update, headless at 60 frames a
// second. Goal: under 12 µs a frame.
//
// Checked: both fighters swung and both dashed, and both lost HP to the
// other's blows. The fighters are the sandbox's knight and orc.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/FightArena.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 12;
constexpr float kGroundTop = -70;
constexpr float kStartGap = 180;
constexpr float kReach = 230;
constexpr float kRoundSeconds = 2;
constexpr float kWalkSpeed = 300;  // world units a second

struct Seen {
  int swings[2] = {0, 0};
  int dashes[2] = {0, 0};
};

// The two fighters' inputs, as their controllers would press them.
class Trade final : public Engine::Behaviour {
 public:
  CharacterBase* fighters[2] = {nullptr, nullptr};
  Seen* seen = nullptr;

  void Update() override {
    round_ += Engine::Time::DeltaTime();
    if (round_ >= kRoundSeconds) {
      round_ = 0;
      for (int i = 0; i < 2; ++i) SetApart(i);
    }
    for (int i = 0; i < 2; ++i) {
      CharacterBase* self = fighters[i];
      CharacterBase* other = fighters[1 - i];
      SkeletonController* rig = self->Skeleton.Get();
      self->BaseUpdate();
      rig->SetFlipX(other->X() < self->X());
      if (rig->IsWhileCharge || rig->IsWhileAttack || rig->IsWhileHit || rig->IsLying()) continue;
      const SkillController* charge = rig->SkillOf(EnumSkillType::Charge);
      if (charge && charge->IsSkillReady()) {
        // A dash starts the skill's cool-down (one in close range hits at
        // once and is over within the call).
        rig->UseSkill1();
        if (!charge->IsSkillReady()) ++seen->dashes[i];
      } else if (std::fabs(other->X() - self->X()) <= kReach) {
        rig->StopRunning();
        rig->Attack();
        if (rig->IsWhileAttack) ++seen->swings[i];
      } else {
        // Out of reach: walk in.
        const float toward = other->X() > self->X() ? 1.0f : -1.0f;
        rig->Run(toward);
        Engine::Rigidbody* body = self->Body();
        body->SetVelocity(Engine::Vector2{toward * kWalkSpeed, body->Velocity().y});
      }
    }
  }

 private:
  void SetApart(int i) {
    CharacterBase* self = fighters[i];
    Engine::Vector3 p = self->GetTransform()->Position();
    p.x = i == 0 ? -kStartGap / 2 : kStartGap / 2;
    self->GetTransform()->SetPosition(p);
  }
  float round_ = 0;
};

void BM_TwoFightersTradingChainsAndDashes(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    host.Step();
    Bench::FightArena arena(host, kGroundTop);
    GameManager* manager = arena.manager;

    // The sandbox's knight and orc: armed shield fighters, both with Charge.
    const Engine::JsonValue sandbox =
        Engine::JsonReader::Parse(Engine::Resources::LoadText("Fight/sandbox").value_or("{}")).value;
    const auto character = [&](const char* side) -> const Engine::JsonValue* {
      const Engine::JsonValue* entry = sandbox.IsObject() ? sandbox.Find(side) : nullptr;
      return entry && entry->IsObject() ? entry->Find("Character") : nullptr;
    };
    const Engine::JsonValue* heroRecord = character("Hero");
    const Engine::JsonValue* opponentRecord = character("Opponent");
    if (!heroRecord || !opponentRecord) {
      state.SkipWithError("the sandbox has no fighters");
      return;
    }
    CharacterBase* hero = arena.Fighter("Hero", *heroRecord, false, -kStartGap / 2, true);
    CharacterBase* opponent = arena.Fighter("Enemy", *opponentRecord, true, kStartGap / 2, true);
    manager->Player = hero;
    manager->Players = {hero};
    manager->Enemy = opponent;
    manager->Enemies = {opponent};
    Seen seen;
    auto* trade = Engine::GameObject::Create("Trade")->AddComponent<Trade>();
    trade->fighters[0] = hero;
    trade->fighters[1] = opponent;
    trade->seen = &seen;
    // Settle on the floor before timing; the skills count down once the
    // fight has started (after the manager's own first frame).
    host.Step(30);
    manager->isGameStarted = true;
    const float hp[2] = {hero->HP, opponent->HP};

    for (auto _ : state) host.Step(1);
    // However few frames were timed, twenty seconds more of the same exchange
    // for the checks below (a dash every cool-down).
    host.Step(1200);

    std::string fault;
    for (int i = 0; i < 2 && fault.empty(); ++i) {
      const CharacterBase* f = i == 0 ? hero : opponent;
      if (seen.swings[i] == 0) fault = std::string(f->GetGameObject()->Name()) + " never swung";
      else if (seen.dashes[i] == 0) fault = std::string(f->GetGameObject()->Name()) + " never dashed";
      else if (f->HP >= hp[i]) fault = std::string(f->GetGameObject()->Name()) + " was never hurt";
    }
    if (!fault.empty()) state.SkipWithError(fault.c_str());
    state.counters["swings"] = seen.swings[0] + seen.swings[1];
    state.counters["dashes"] = seen.dashes[0] + seen.dashes[1];
    state.counters["goal_us"] = kGoalUs;

  }
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_TwoFightersTradingChainsAndDashes)->Unit(benchmark::kMicrosecond);

}  // namespace
