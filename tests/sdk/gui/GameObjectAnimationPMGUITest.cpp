// The kit's object animation player: one pass and its end, no animation
// time, back and forth until stopped, reversed speed, relative scales and a
// loop after a reversed play.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "sdk/gui/GameObjectAnimationPMGUI.h"

namespace {

using Engine::Vector3;
using PM::AnimationDataPMGUI;
using PM::AnimationType;
using PM::AnimationWrapMode;
using PM::GameObjectAnimationPMGUI;

// Steps an animation player through host frames and reads the pose and the event counts after each
// stretch. Play sets the first pose at once unless a delay is set, each host step then moves the
// object on, and the end of a pass is reported through AnimationFinished, while AnimationStopped
// answers a call of Stop. The two counters keep these ways of ending apart. The tests lean on the
// player's default duration of 0.5 s.
class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() {
    player = Engine::GameObject::Create("window")->AddComponent<GameObjectAnimationPMGUI>();
    // The slots have fixed uses: 0 takes the move and 1 the scale. Slots that a test does not fill
    // stay null, and the player has to pass over them.
    player->animationData.resize(3);
    player->AnimationFinished.Add([this](GameObjectAnimationPMGUI*) { ++finished; });
    player->AnimationStopped.Add([this](GameObjectAnimationPMGUI*) { ++stopped; });
  }
  ~PlayerTest() override { Engine::RunWideState::Reset(); }

  // A linear move along x from 0 to 10.
  void Move() {
    auto move = std::make_shared<AnimationDataPMGUI>();
    move->isUsed = true;
    move->ease = PM::EasePMGUI::Linear;
    // With the linear curve x shows the time directly: 10 units in 0.5 s, so 0.25 s is x 5.
    move->positionTo = {10, 0, 0};
    player->animationData[0] = move;
  }
  float X() const { return player->GetTransform()->LocalPosition().x; }

  Engine::TestHost host;
  GameObjectAnimationPMGUI* player = nullptr;
  int finished = 0, stopped = 0;
};

TEST_F(PlayerTest, OnePassEndsOnItsEndPoseAndReportsTheFrameAfter) {
  Move();
  // An eighth of a second is exact in binary, so four steps add up to exactly 0.5 s. That is what
  // lets the test tell "at the end" from "past the end".
  host.SetFrameTime(0.125f);
  player->Play();
  EXPECT_EQ(X(), 0);
  host.Step(2);
  EXPECT_NEAR(X(), 5, 1e-3f);
  host.Step(2);  // 0.5 s: just at the end
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(player->IsPlaying());
  host.Step();  // past the end: the pass is over
  EXPECT_EQ(finished, 0);
  host.Step();  // and said so the frame after
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(player->IsPlaying());
  // A pass that runs out by itself is finished, not stopped.
  EXPECT_EQ(stopped, 0);
}

TEST_F(PlayerTest, NoAnimationTimeJumpsToTheEndPoseAndFinishesOnce) {
  for (const float time : {0.0f, -1.0f}) {
    // The object is put back first, or the second round would find it at 10 from the round before.
    player->GetTransform()->SetLocalPosition({});
    finished = 0;
    Move();
    player->animationTime = time;
    player->Play();
    host.Step();
    EXPECT_EQ(X(), 10) << time;
    // More frames must neither move the object nor report the end again.
    host.Step(5);
    EXPECT_EQ(X(), 10) << time;
    EXPECT_EQ(finished, 1) << time;
    EXPECT_FALSE(player->IsPlaying()) << time;
  }
}

TEST_F(PlayerTest, PingPongRunsUntilStopAndStopAlwaysReports) {
  Move();
  player->wrapMode = AnimationWrapMode::PingPong;
  player->Play();
  // Both start at the opposite end, so each has to be earned by a pose that was really seen.
  float high = 0, low = 10;
  for (int frame = 0; frame < 30; ++frame) {
    host.Step();
    // The first frames are left out because the pass starts near 0. A low value there would not
    // prove that the object came back.
    if (frame > 6) {
      high = std::max(high, X());
      low = std::min(low, X());
    }
  }
  EXPECT_EQ(high, 10);
  EXPECT_EQ(low, 0) << "back to the first pose";
  EXPECT_EQ(finished, 0);
  player->Stop();
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(player->IsPlaying());
  // Stopping leaves the object where it is and goes to neither end pose.
  const float resting = X();
  host.Step(5);
  EXPECT_EQ(X(), resting);
  player->Stop();
  EXPECT_EQ(stopped, 2) << "also when idle";
}

TEST_F(PlayerTest, ANegativeSpeedPlaysFromTheEndPose) {
  Move();
  player->SetSpeed(-1);
  player->Play();
  EXPECT_EQ(X(), 10);
  // Eight steps of 0.1 s cover the 0.5 s pass and the frame that reports its end.
  host.Step(8);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(finished, 1);
}

TEST_F(PlayerTest, ARelativeStartScaleIsTakenFromTheEndScale) {
  auto scale = std::make_shared<AnimationDataPMGUI>();
  scale->isUsed = true;
  scale->scaleFromType = PM::ScaleType::RelativeScale;
  // Relative means a share of the end scale: 0.5 * 2 = 1 in x and y, and 1 * 1 in z.
  scale->scaleFrom = {0.5f, 0.5f, 1};
  scale->scaleTo = {2, 2, 1};
  player->animationData[1] = scale;
  // A position that is not zero would show a move step being applied by mistake.
  player->GetTransform()->SetLocalPosition({3, 4, 0});
  player->Rewind();
  EXPECT_EQ(player->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
  player->SetLastFrame();
  EXPECT_EQ(player->GetTransform()->LocalScale(), (Vector3{2, 2, 1}));
  EXPECT_EQ(player->GetTransform()->LocalPosition(), (Vector3{3, 4, 0})) << "only the scale step is used";
}

TEST_F(PlayerTest, ALoopAfterAReversedPlayRunsForwardFromItsSecondPass) {
  Move();
  player->wrapMode = AnimationWrapMode::Loop;
  player->PlayReverse();
  EXPECT_EQ(X(), 10);
  host.Step(2);
  // Two steps of 0.1 s are two fifths of the pass: 10 - 4 = 6.
  EXPECT_NEAR(X(), 6, 1e-3f) << "the first pass runs back";
  host.Step(5);  // the pass ends, the loop turns and rebuilds forward
  host.Step(2);
  EXPECT_LT(X(), 5) << "the second pass runs forward from the start";
  // Being under 5 does not tell the direction, so one more frame is compared with this value.
  const float before = X();
  host.Step();
  EXPECT_GT(X(), before);
  player->Stop();
}

TEST_F(PlayerTest, ADelayedPlayKeepsThePoseUntilTheDelayIsOver) {
  Move();
  // The place differs from the move's first pose at 0, so setting that pose too early would be
  // seen.
  player->GetTransform()->SetLocalPosition({-3, 0, 0});
  player->startDelay = 1;
  player->Play();
  host.Step(9);
  EXPECT_EQ(X(), -3) << "not even the first frame";
  // Twelve steps make 1.2 s, which is 0.2 s into the move.
  host.Step(3);
  EXPECT_GT(X(), 0);
  host.StepSeconds(0.5);
  EXPECT_EQ(X(), 10);
}

}  // namespace
