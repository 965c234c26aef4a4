// One frame of the engine loop with two idle fighters' rigs and nothing
// else: their per-frame duties (timers, the idle return, the chain's idle
// time, the hit rule), the idle clips' animation and the late update,
// headless at 60 frames a second on a manual clock. Goal: under 8 µs a frame.
//
// Checked: both rigs still idle with the idle clip playing and its time
// moving, and their bones posed by it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "combat/rig/SkeletonController.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 8;

SkeletonController* IdleRig(const char* name, EnumSkeleton body, float x, bool isEnemy) {
  Engine::GameObject* owner = Engine::GameObject::Create(name);
  owner->GetTransform()->SetPosition({x, -70, 0});
  SkeletonController* rig = SkeletonController::Create(body, 0, Engine::JsonValue{}, isEnemy, false, false);
  if (rig) rig->GetTransform()->SetParent(owner->GetTransform(), false);
  return rig;
}

// A sum of the rig's bone rotations: it moves while the idle clip poses them.
float PoseSum(const SkeletonController* rig) {
  float sum = 0;
  std::vector<const Engine::Transform*> open{rig->GetTransform()};
  while (!open.empty()) {
    const Engine::Transform* t = open.back();
    open.pop_back();
    sum += t->LocalEulerZ() + t->LocalScale().y;
    for (const Engine::Transform* child : t->Children()) open.push_back(child);
  }
  return sum;
}

void BM_TwoIdleRigsFrame(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    host.Step();
    SkeletonController* rigs[] = {IdleRig("Hero", EnumSkeleton::HumanMale, -300, false),
                                  IdleRig("Enemy", EnumSkeleton::HumanFemale, 300, true)};
    std::string fault;
    if (!rigs[0] || !rigs[1]) fault = "a rig was not made";
    if (fault.empty()) {
      // Past the first frame's set-up before timing.
      host.Step(5);
      std::vector<float> poses;
      for (const auto* rig : rigs) poses.push_back(PoseSum(rig));
      for (auto _ : state) host.Step(1);
      // A quarter of the idle clip more, so the pose check sees it move however
      // few frames were timed.
      host.Step(18);
      for (size_t i = 0; i < 2 && fault.empty(); ++i) {
        const SkeletonController* rig = rigs[i];
        const Engine::Animation* clips = rig->animation.Get();
        if (rig->CurrentAnimation != EnumSkeletonAnimation::Idle || !clips || !clips->IsPlaying("Idle"))
          fault = "a rig left its idle";
        else if (PoseSum(rig) == poses[i])
          fault = "a rig's idle never posed it";
      }
    }
    if (!fault.empty()) state.SkipWithError(fault.c_str());
    state.counters["goal_us"] = kGoalUs;
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_TwoIdleRigsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
