// The crafting screens' mask sweep on a bare host: the entrance and the exit
// on the clock, each way of running the trails out, and a template missing
// its mask and trails.

#include "screens/crafting/ScreenMaskSweep.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {

using Sweep = ScreenMaskSweep;
constexpr float kFrame = 1.0f / 100;

class ScreenMaskSweepTest : public ::testing::TestWithParam<Sweep::RunOut> {
 protected:
  void SetUp() override {
    Engine::GameObject* mask = Engine::GameObject::Create("ScreenMask");
    sweep_.mask = mask->GetTransform();
    sweep_.trailA = Trail(mask);
    sweep_.trailB = Trail(mask);
    sweep_.runOut = GetParam();
    sweep_.Hide();
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    Engine::RunWideState::Reset();
  }

  // A cycle far longer than any run, so a trail left to finish its cycle
  // is still emitting when the run ends.
  static Engine::ParticleSystem* Trail(Engine::GameObject* mask) {
    auto* trail = Engine::GameObject::Create("Trail", mask->GetTransform())->AddComponent<Engine::ParticleSystem>();
    trail->SetPlayOnAwake(false);
    trail->SetDuration(1000);
    trail->SetRateOverTime(50);
    trail->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return trail;
  }

  Engine::Transform* Mask() const { return sweep_.mask.Get(); }
  float MaskX() const { return Mask()->LocalPosition().x; }
  bool MaskOn() const { return Mask()->GetGameObject()->ActiveSelf(); }
  // Frames until `seconds` have passed since the test began.
  void StepTo(float seconds) {
    for (; static_cast<float>(frames_) * kFrame < seconds; ++frames_) host_.Step();
  }

  void ExpectRunOut(float speed) const {
    for (const auto& trail : {sweep_.trailA, sweep_.trailB}) {
      EXPECT_FALSE(trail->Loop());
      EXPECT_FLOAT_EQ(trail->SimulationSpeed(), speed);
      EXPECT_EQ(trail->IsEmitting(), GetParam() == Sweep::RunOut::FinishCycle);
    }
  }

  Engine::TestHost host_{{.frameTime = kFrame}};
  Sweep sweep_;
  int frames_ = 0;
};

TEST_P(ScreenMaskSweepTest, EntranceCoversTheScreenThenRunsTheTrailsOut) {
  EXPECT_FALSE(MaskOn());
  EXPECT_FLOAT_EQ(MaskX(), Sweep::HiddenX);
  Engine::Sequence run = Engine::Tweens::NewSequence();
  sweep_.AddEntrance(run);
  run.SetUpdate(true);
  // On and streaming at once, before the clock moves.
  EXPECT_TRUE(MaskOn());
  EXPECT_TRUE(sweep_.trailA->Loop() && sweep_.trailA->IsEmitting());
  EXPECT_FLOAT_EQ(sweep_.trailA->SimulationSpeed(), Sweep::TrailSpeedA);
  EXPECT_FLOAT_EQ(sweep_.trailB->SimulationSpeed(), Sweep::TrailSpeedB);
  StepTo(Sweep::Seconds - 0.05f);
  EXPECT_GT(MaskX(), Sweep::ShownX);
  EXPECT_TRUE(sweep_.trailA->Loop());
  StepTo(Sweep::Seconds + 0.02f);
  EXPECT_FLOAT_EQ(MaskX(), Sweep::ShownX);
  ExpectRunOut(Sweep::RunOutIn);
  // The player of the run switches the mask off.
  EXPECT_TRUE(MaskOn());
}

TEST_P(ScreenMaskSweepTest, ExitStreamsSweepsBackAndLastsToItsEnd) {
  Mask()->SetLocalPosition({Sweep::ShownX, 0, 0});
  Engine::Sequence run = Engine::Tweens::NewSequence();
  sweep_.AddExit(run);
  run.SetUpdate(true);
  EXPECT_TRUE(MaskOn());
  EXPECT_FLOAT_EQ(run.Duration(), Sweep::OutEnd);
  StepTo(Sweep::OutParticlesAt - 0.03f);
  EXPECT_FALSE(sweep_.trailA->IsPlaying());
  StepTo(Sweep::OutParticlesAt + 0.02f);
  EXPECT_TRUE(sweep_.trailA->Loop() && sweep_.trailB->IsEmitting());
  // The mask holds until the screen's own parts have left.
  StepTo(Sweep::OutMaskAt - 0.02f);
  EXPECT_FLOAT_EQ(MaskX(), Sweep::ShownX);
  StepTo(Sweep::OutParticlesStopAt + 0.02f);
  ExpectRunOut(Sweep::RunOutOut);
  StepTo(Sweep::OutEnd + 0.02f);
  EXPECT_FLOAT_EQ(MaskX(), Sweep::HiddenX);
  EXPECT_FALSE(run.IsActive() && run.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(RunOuts, ScreenMaskSweepTest,
                         ::testing::Values(Sweep::RunOut::FinishCycle, Sweep::RunOut::StopEmitting));

// A template without the mask or its trails still gets a whole run.
TEST(ScreenMaskSweepParts, MissingPartsAreSkipped) {
  Engine::TestHost host{{.frameTime = kFrame}};
  const Sweep sweep;
  sweep.Hide();
  sweep.SwitchOff();
  Engine::Sequence in = Engine::Tweens::NewSequence(), out = Engine::Tweens::NewSequence();
  sweep.AddEntrance(in);
  sweep.AddExit(out);
  EXPECT_FLOAT_EQ(in.Duration(), Sweep::Seconds);
  EXPECT_FLOAT_EQ(out.Duration(), Sweep::OutEnd);
  host.StepSeconds(Sweep::OutEnd + 0.05f);
  EXPECT_FALSE(out.IsPlaying());
  Engine::Tweens::KillAll();
  Engine::RunWideState::Reset();
}

}  // namespace
}  // namespace Quenthal
