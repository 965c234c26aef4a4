// One request of a fighter's rig for a clip, the way every action asks for
// one: SetAnimation with the player's default cross-fade, alternating
// between running and idling so each request starts a new fade (a running
// clip is never restarted, which would time nothing). Goal: under 1 µs a
// request.
//
// Checked: the rig ends on the clip asked last, and its player plays it.

#include <benchmark/benchmark.h>

#include <string>

#include "combat/rig/SkeletonController.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 1;

void BM_SetAnimation(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    host.Step();
    Engine::GameObject* owner = Engine::GameObject::Create("Hero");
    SkeletonController* rig = SkeletonController::Create(EnumSkeleton::HumanMale, 0, Engine::JsonValue{}, false, false,
                                                         false);
    std::string fault;
    if (!rig) {
      fault = "the rig was not made";
    } else {
      rig->GetTransform()->SetParent(owner->GetTransform(), false);
      host.Step(3);
      bool run = false;
      for (auto _ : state) {
        run = !run;
        rig->SetAnimation(run ? EnumSkeletonAnimation::Run : EnumSkeletonAnimation::Idle);
      }
      const EnumSkeletonAnimation last = run ? EnumSkeletonAnimation::Run : EnumSkeletonAnimation::Idle;
      const Engine::Animation* clips = rig->animation.Get();
      if (rig->CurrentAnimation != last) fault = "the rig is not on the clip asked last";
      else if (!clips || !clips->IsPlaying(run ? "Run" : "Idle")) fault = "the clip asked last does not play";
    }
    if (!fault.empty()) state.SkipWithError(fault.c_str());
    state.counters["goal_us"] = kGoalUs;
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_SetAnimation)->Unit(benchmark::kMicrosecond);

}  // namespace
