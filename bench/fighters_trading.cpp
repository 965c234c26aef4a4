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

#include "app/scenes/VARNScenesManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/FightPhysics.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/ItemArtTemplates.h"
#include "game/content/UIAtlases.h"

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

CharacterBase* Fighter(const char* name, const Engine::JsonValue& record, bool isEnemy, float x) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  object->GetTransform()->SetPosition({x, kGroundTop, 0});
  auto* body = object->AddComponent<Engine::Rigidbody>();
  body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
  body->SetMass(FightPhysics::Shipped().fighterMass);
  auto* fighter = object->AddComponent<CharacterBase>();
  fighter->BaseInitializeFromSave(record, isEnemy, -1, true, false, false, true);
  fighter->SetupFinished();
  fighter->IsMainCharacter = true;
  fighter->UpdateClamp = true;
  return fighter;
}

void BM_TwoFightersTradingChainsAndDashes(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    host.Step();
    Engine::PhysicsWorld::Install(host.GetRuntime()).SetGravity({0, SkeletonController::FightGravity()});
    RegisterUIAtlases();
    const std::vector<std::string> art = RegisterItemArtTemplates();
    Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
    auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->LeftBoundary = -1000 - GameManager::CharacterBoundaryMargin;
    manager->RightBoundary = 1000 + GameManager::CharacterBoundaryMargin;

    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->GetTransform()->SetPosition({0, kGroundTop - 100, 0});
    ground->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{4000, 200}, false);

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
    CharacterBase* hero = Fighter("Hero", *heroRecord, false, -kStartGap / 2);
    CharacterBase* opponent = Fighter("Enemy", *opponentRecord, true, kStartGap / 2);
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

    for (const std::string& path : art) Engine::Templates::Unregister(path);
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_TwoFightersTradingChainsAndDashes)->Unit(benchmark::kMicrosecond);

}  // namespace
