#include <gtest/gtest.h>

#include <memory>

#include "engine/core/FrameSystem.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

struct Pacer : FrameSystem {};
struct StrictPacer final : Pacer {};
struct Recorder final : FrameSystem {};

// A system is found by its exact type, whichever order the systems came in;
// a type not added is not found, not even through a subclass that was.
TEST(FrameSystemLookup, FindsEachSystemByItsExactType) {
  TestHost host;
  Runtime& runtime = host.GetRuntime();
  EXPECT_EQ(runtime.GetSystem<Pacer>(), nullptr);
  StrictPacer* strict = runtime.AddSystem(std::make_unique<StrictPacer>());
  EXPECT_EQ(runtime.GetSystem<Pacer>(), nullptr);
  Pacer* pacer = runtime.AddSystem(std::make_unique<Pacer>());
  EXPECT_EQ(runtime.GetSystem<StrictPacer>(), strict);
  EXPECT_EQ(runtime.GetSystem<Pacer>(), pacer);
  EXPECT_EQ(runtime.GetSystem<Recorder>(), nullptr);
  Recorder* recorder = runtime.AddSystem(std::make_unique<Recorder>());
  EXPECT_EQ(runtime.GetSystem<Recorder>(), recorder);
  EXPECT_EQ(runtime.GetSystem<Pacer>(), pacer);
}

// Counts each per-frame hook it is called at; the class below it overrides
// nothing itself.
struct HookCounter : FrameSystem {
  int counts[6] = {};  // input, physics, tweens, animation, render, frame end
  void OnInput() override { ++counts[0]; }
  void OnPhysicsStep(float /*dt*/) override { ++counts[1]; }
  void OnTweens() override { ++counts[2]; }
  void OnAnimation() override { ++counts[3]; }
  void OnRender() override { ++counts[4]; }
  void OnFrameEnd() override { ++counts[5]; }
};
struct CountsFromAbove final : HookCounter {};
struct TweensPrivately final : FrameSystem {
  int tweens = 0;

 private:
  void OnTweens() override { ++tweens; }
};

// Only the hooks a system's class overrides are called, and none of those
// is lost: an override in a base class, a private one, or a system handed
// over as a plain frame system.
TEST(FrameSystemHooks, ASystemIsCalledAtEveryHookItsClassOverrides) {
  TestHost host({.frameTime = 0.02f});  // one fixed step a frame
  Runtime& runtime = host.GetRuntime();
  CountsFromAbove* below = runtime.AddSystem(std::make_unique<CountsFromAbove>());
  std::unique_ptr<FrameSystem> plain = std::make_unique<HookCounter>();
  auto* asBase = static_cast<HookCounter*>(runtime.AddSystem(std::move(plain)));
  TweensPrivately* privately = runtime.AddSystem(std::make_unique<TweensPrivately>());
  host.Step(3);
  for (int hook = 0; hook < 6; ++hook) {
    EXPECT_EQ(below->counts[hook], 3) << hook;
    EXPECT_EQ(asBase->counts[hook], 3) << hook;
  }
  EXPECT_EQ(privately->tweens, 3);
}

}  // namespace
}  // namespace Engine
