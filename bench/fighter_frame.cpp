// One whole frame of the engine loop with two fighters in the arena, built
// from their records the way the fight builds them: input, the fixed steps
// with physics, the updates, the rigs' animation, tweens and the late
// update, headless at 60 frames a second. The hero walks in on the
// opponent, swings a chain of attacks, backs off and comes again; the
// opponent faces it. Goal: under 50 µs a frame.
//
// Checked: the hero walked both ways, its swings ran (the attack clip's time
// moved), the rigs' poses changed, and neither fighter sank into the floor.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bench/FightArena.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 50;
constexpr float kGroundTop = -70;
constexpr float kWalkSpeed = 300;   // world units a second
constexpr float kReach = 220;       // the hero swings from this far
constexpr float kBackOffSeconds = 0.8f;
constexpr int kSwingsPerVisit = 3;

// What the run saw, for the checks after it.
struct Seen {
  float heroMinX = 1e9f, heroMaxX = -1e9f;
  float lowestY = 1e9f;
  int swingsStarted = 0;
  int framesWalkingIn = 0, framesBackingOff = 0;
};

// The fight's per-frame driving of the two fighters, as the controllers
// would: the hero walks in, swings, backs off; both face each other.
class Duel final : public Engine::Behaviour {
 public:
  CharacterBase* hero = nullptr;
  CharacterBase* opponent = nullptr;
  Seen* seen = nullptr;

  void Update() override {
    SkeletonController* rig = hero->Skeleton.Get();
    Engine::Rigidbody* body = hero->Body();
    hero->BaseUpdate();
    opponent->BaseUpdate();
    const float gap = opponent->X() - hero->X();
    const float facing = gap >= 0 ? 1.0f : -1.0f;
    rig->SetFlipX(facing < 0);
    opponent->Skeleton->SetFlipX(facing > 0);

    float vx = 0;
    switch (step_) {
      case Step::WalkIn:
        if (std::fabs(gap) > kReach) {
          vx = facing * kWalkSpeed;
          rig->Run(facing);
          ++seen->framesWalkingIn;
        } else {
          rig->StopRunning();
          step_ = Step::Swing;
          swings_ = 0;
        }
        break;
      case Step::Swing:
        if (!rig->IsWhileAttack) {
          if (swings_ == kSwingsPerVisit) {
            step_ = Step::BackOff;
            backOff_ = kBackOffSeconds;
            break;
          }
          rig->Attack();
          if (rig->IsWhileAttack) {
            ++swings_;
            ++seen->swingsStarted;
          }
        }
        break;
      case Step::BackOff:
        vx = -facing * kWalkSpeed;
        rig->Run(-facing);
        ++seen->framesBackingOff;
        backOff_ -= Engine::Time::DeltaTime();
        if (backOff_ <= 0) {
          rig->StopRunning();
          step_ = Step::WalkIn;
        }
        break;
    }
    body->SetVelocity(Engine::Vector2{vx, body->Velocity().y});

    const float x = hero->GetTransform()->Position().x;
    seen->heroMinX = std::min(seen->heroMinX, x);
    seen->heroMaxX = std::max(seen->heroMaxX, x);
    seen->lowestY = std::min({seen->lowestY, hero->GetTransform()->Position().y,
                              opponent->GetTransform()->Position().y});
  }

 private:
  enum class Step { WalkIn, Swing, BackOff };
  Step step_ = Step::WalkIn;
  int swings_ = 0;
  float backOff_ = 0;
};

Engine::JsonValue Record(const char* text) { return Engine::JsonReader::Parse(text).value; }

// A sum of the rig's bone poses: it moves when the animation poses them.
float PoseSum(const CharacterBase* fighter) {
  float sum = 0;
  std::vector<const Engine::Transform*> open{fighter->Skeleton->GetTransform()};
  while (!open.empty()) {
    const Engine::Transform* t = open.back();
    open.pop_back();
    sum += t->LocalEulerZ() + t->LocalPosition().x + t->LocalPosition().y;
    for (const Engine::Transform* child : t->Children()) open.push_back(child);
  }
  return sum;
}

void BM_TwoFighterFrame(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    host.Step();
    Bench::FightArena arena(host, kGroundTop);

    CharacterBase* hero = arena.Fighter("Hero", Record(R"({"Skeleton":"0","Level":"10","Items":[]})"), false, -300, true);
    CharacterBase* opponent =
        arena.Fighter("Enemy", Record(R"({"Skeleton":"1","Level":"10","Items":[]})"), true, 300, false);
    Seen seen;
    auto* duel = Engine::GameObject::Create("Duel")->AddComponent<Duel>();
    duel->hero = hero;
    duel->opponent = opponent;
    duel->seen = &seen;
    // Settle on the floor and start the clips before timing.
    host.Step(30);
    const float heroPose = PoseSum(hero);

    for (auto _ : state) host.Step(1);
    // However few frames were timed, ten more seconds of the same duel make
    // sure the checks below see whole visits.
    host.Step(600);

    const Engine::Animation* clips = hero->Skeleton->animation.Get();
    std::string fault;
    if (seen.framesWalkingIn == 0 || seen.framesBackingOff == 0 || seen.heroMaxX - seen.heroMinX < 100)
      fault = "the hero did not walk in and back off";
    else if (seen.swingsStarted == 0 || !clips)
      fault = "the hero never swung";
    else if (PoseSum(hero) == heroPose)
      fault = "the hero's rig was never posed";
    else if (seen.lowestY < kGroundTop - 5)
      fault = "a fighter sank into the floor (y " + std::to_string(seen.lowestY) + ")";
    if (!fault.empty())
      fault += " (walked in " + std::to_string(seen.framesWalkingIn) + " frames, backed off " +
               std::to_string(seen.framesBackingOff) + ", x " + std::to_string(seen.heroMinX) + ".." +
               std::to_string(seen.heroMaxX) + ", " + std::to_string(seen.swingsStarted) + " swings)";
    if (!fault.empty()) state.SkipWithError(fault.c_str());
    state.counters["swings"] = seen.swingsStarted;
    state.counters["walked"] = seen.heroMaxX - seen.heroMinX;
    state.counters["goal_us"] = kGoalUs;
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_TwoFighterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
