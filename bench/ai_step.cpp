// One step of the computer player of a fighter: its machine's Reason and
// Act (with the step's skill and jump timers), as the fighters' controllers
// run it once a frame. The sandbox's hero (a knight in auto battle) and
// opponent (a sword and shield) built from their records the way the fight
// builds them, with the machines of their classes, fighting in the arena
// frame after frame with physics and animation; only their AI steps are
// timed. Both are healed to full before each frame, so the fight never
// ends and the machines keep deciding, chasing, attacking and reacting.
// Goal: under 5 µs a step.
//
// Checked: both machines changed state many times over the run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "combat/ai/FSMSystem.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/FightSceneContent.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Clock = std::chrono::steady_clock;

constexpr double kGoalUs = 5;
constexpr float kGroundTop = -70;
// Changes of state each machine must show over the run.
constexpr int kMinimumChanges = 10;

// The controllers' per-frame order for both fighters (the base update, then
// the AI step while controls are available), timing only the AI steps.
class Steps final : public Engine::Behaviour {
 public:
  CharacterBase* hero = nullptr;
  CharacterBase* opponent = nullptr;
  Clock::duration timed{};
  int steps = 0;
  int heroChanges = 0, opponentChanges = 0;

  void Update() override {
    for (CharacterBase* f : {hero, opponent}) {
      f->HP = f->MaxHP();
      f->BaseUpdate();
    }
    Step(*hero, *opponent, true, heroState_, heroChanges);
    Step(*opponent, *hero, false, opponentState_, opponentChanges);
  }

 private:
  void Step(CharacterBase& self, CharacterBase& other, bool isHero, StateID& last, int& changes) {
    if (!self.IsControlsAvailable()) return;
    const Clock::time_point start = Clock::now();
    if (isHero)
      self.AIUpdatePlayer(&other);
    else
      self.AIUpdateEnemy(&other);
    timed += Clock::now() - start;
    ++steps;
    const StateID now = self.FSMController ? self.FSMController->CurrentStateID() : last;
    // The first reading is the machine's start, not a change.
    if (last != StateID::NullStateID && now != last) ++changes;
    last = now;
  }

  StateID heroState_ = StateID::NullStateID;
  StateID opponentState_ = StateID::NullStateID;
};

CharacterBase* Fighter(const char* name, const Engine::JsonValue& entry, bool isEnemy) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  object->GetTransform()->SetPosition({entry["X"].AsFloat(), kGroundTop, 0});
  object->AddComponent<Engine::Rigidbody>()->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
  auto* fighter = object->AddComponent<CharacterBase>();
  fighter->IsMainCharacter = true;
  fighter->UpdateClamp = true;
  fighter->IsAI = isEnemy;
  fighter->BaseInitializeFromSave(entry["Character"], isEnemy, -1, true, false, false, true);
  return fighter;
}

void BM_AIStep(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    Testing::RemoteParametersFake remote;
    host.Step();
    Engine::PhysicsWorld::Install(host.GetRuntime()).SetGravity({0, SkeletonController::FightGravity()});
    Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
    auto* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    fight->LeftBoundary = -1000 - GameManager::CharacterBoundaryMargin;
    fight->RightBoundary = 1000 + GameManager::CharacterBoundaryMargin;
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->GetTransform()->SetPosition({0, kGroundTop - 100, 0});
    ground->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{4000, 200}, false);

    const std::optional<std::string> text = Engine::Resources::LoadText(kFightSandboxPath);
    const Engine::JsonReadResult sandbox = text ? Engine::JsonReader::Parse(*text) : Engine::JsonReadResult{};
    if (!sandbox) {
      state.SkipWithError("no sandbox fighters");
      return;
    }
    Engine::Random::InitState(7);
    CharacterBase* hero = Fighter("Player", sandbox.value["Hero"], false);
    CharacterBase* opponent = Fighter("Enemy", sandbox.value["Opponent"], true);
    fight->Player = hero;
    fight->Enemy = opponent;
    fight->Players = {Engine::Handle<CharacterBase>(hero)};
    fight->Enemies = {Engine::Handle<CharacterBase>(opponent)};
    hero->InitAIPlayer();
    opponent->InitAI();
    GameManager::SimulateAI = true;
    auto* steps = Engine::GameObject::Create("Steps")->AddComponent<Steps>();
    steps->hero = hero;
    steps->opponent = opponent;
    host.Step(30);

    for (auto _ : state) {
      // Frames until one holds a step: a fighter in a hit or on the floor
      // has none.
      steps->timed = {};
      steps->steps = 0;
      for (int guard = 0; steps->steps == 0 && guard < 600; ++guard) host.Step();
      const double seconds = std::chrono::duration<double>(steps->timed).count();
      state.SetIterationTime(steps->steps ? seconds / steps->steps : 0);
    }

    std::string fault;
    if (steps->heroChanges < kMinimumChanges || steps->opponentChanges < kMinimumChanges)
      fault = "a machine hardly changed state (hero " + std::to_string(steps->heroChanges) + ", opponent " +
              std::to_string(steps->opponentChanges) + " changes)";
    if (!fault.empty()) state.SkipWithError(fault.c_str());
    state.counters["hero_changes"] = steps->heroChanges;
    state.counters["opponent_changes"] = steps->opponentChanges;
    state.counters["goal_us"] = kGoalUs;
  }
  Engine::RunWideState::Reset();
}
// A minute of fight frames, each iteration one fighter's step.
BENCHMARK(BM_AIStep)->UseManualTime()->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
