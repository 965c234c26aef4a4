// The kit's tween engine on a host of 0.1-second frames: ids, stopping,
// the three ways a tween ends, arcs, turns and moves with a pause.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "sdk/gui/AnimMaster.h"

namespace {

using Engine::Vector3;
using PM::AnimMaster;

class AnimMasterTest : public ::testing::Test {
 protected:
  // Each event fills its own list, so a test can tell how a tween ended: stopped when it ran its
  // full time, interrupted after StopCoroutine, orphaned when its target was destroyed.
  AnimMasterTest() {
    AnimMaster::stopAnimationEvent.Add([this](int id) { stopped.push_back(id); });
    AnimMaster::interruptAnimationEvent.Add([this](int id) { interrupted.push_back(id); });
    AnimMaster::animatedObjectIsNullEvent.Add([this](int id) { orphaned.push_back(id); });
    object = Engine::GameObject::Create("target");
  }
  // The events are static and their handlers hold this fixture, so the reset runs in the
  // destructor's body, before the lists they write to are gone.
  ~AnimMasterTest() override { Engine::RunWideState::Reset(); }

  Engine::TestHost host;
  Engine::GameObject* object = nullptr;
  std::vector<int> stopped, interrupted, orphaned;
};

TEST_F(AnimMasterTest, IdsCountFromOneAndSkipOnesInUse) {
  const int first = AnimMaster::MoveTo(object, {1, 0, 0}, 5);
  const int second = AnimMaster::ScaleTo(object, {2, 2, 1}, 5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  // Counting restarts at 1, but ids 1 and 2 still belong to running tweens, so the next one handed
  // out is 3.
  AnimMaster::Instance()->newIDCounter = 0;
  EXPECT_EQ(AnimMaster::MoveLocalTo(object, {0, 1, 0}, 5), 3);
  EXPECT_EQ(AnimMaster::Instance()->GetGameObject()->Name(), "animMaster");
}

TEST_F(AnimMasterTest, AStopIsSeenAtOnceAndEndsTheTweenAtTheNextEndOfFrameWhereItWas) {
  const int id = AnimMaster::MoveTo(object, {10, 0, 0}, 1);
  // Three frames are 0.3 s of a one-second move, so the target is caught partway.
  host.Step(3);
  const float reached = object->GetTransform()->Position().x;
  EXPECT_GT(reached, 0);
  AnimMaster::StopCoroutine(id);
  EXPECT_FALSE(AnimMaster::CoroutineStillAlive(id));
  EXPECT_TRUE(interrupted.empty());
  host.Step();
  EXPECT_EQ(interrupted, std::vector<int>{id});
  EXPECT_FLOAT_EQ(object->GetTransform()->Position().x, reached);
  // This passes the move's full second, so a tween that had survived the stop would have reported
  // its end by now.
  host.Step(10);
  EXPECT_TRUE(stopped.empty());
  EXPECT_FALSE(AnimMaster::Instance()->usedID.contains(id));
  // Neither an ended id nor -1, the answer to a refused tween, may stay in stopID, where it could
  // end a later tween given the same id.
  AnimMaster::StopCoroutine(id);  // over: ignored
  AnimMaster::StopCoroutine(-1);
  EXPECT_TRUE(AnimMaster::Instance()->stopID.empty());
}

TEST_F(AnimMasterTest, AnAlphaTweenKeepsTheColourAndEndsOnceOnItsGoal) {
  auto* sprite = object->AddComponent<Engine::Sprite>();
  sprite->SetColor({0.3f, 0.6f, 0.9f, 1});
  const int id = AnimMaster::ChangeAlphaTo(object, 0.2f, 1.0f, 0.5f);
  // The start value is applied inside the call, before a frame has run.
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.2f);
  host.Step(2);
  EXPECT_GT(sprite->Alpha(), 0.2f);
  EXPECT_LT(sprite->Alpha(), 1.0f);
  host.Step(2);
  EXPECT_TRUE(stopped.empty()) << "0.4 s of 0.5";
  host.Step(2);
  EXPECT_EQ(stopped, std::vector<int>{id}) << "ended by 0.6 s";
  // The goal alpha equals the original one, so comparing the whole colour shows that red, green
  // and blue were left alone.
  EXPECT_EQ(sprite->GetColor(), (Engine::Color{0.3f, 0.6f, 0.9f, 1}));
  host.Step(5);
  EXPECT_EQ(stopped, std::vector<int>{id}) << "once";
}

TEST_F(AnimMasterTest, APerspectiveCameraIsRefusedAndNoTimeEndsInsideTheCall) {
  auto* camera = Engine::GameObject::Create("eye")->AddComponent<Engine::Camera>();
  camera->SetOrthographic(false);
  camera->SetOrthographicSize(5);
  // The start size of 1 differs from the current 5, so finding 5 afterwards shows that the refusal
  // comes before anything is applied.
  EXPECT_EQ(AnimMaster::ChangeCameraOrtographicSize(camera, 1, 9, 1), -1);
  EXPECT_EQ(camera->OrthographicSize(), 5);
  camera->SetOrthographic(true);
  // With no time to run, the end event is raised within the call. A caller that matches events by
  // id has to allow for one arriving before it has stored that id.
  const int id = AnimMaster::ChangeCameraOrtographicSize(camera, 9, 0);
  EXPECT_EQ(stopped, std::vector<int>{id}) << "reported before the id came back";
  EXPECT_EQ(camera->OrthographicSize(), 9);
}

TEST_F(AnimMasterTest, ADestroyedTargetIsReportedOnceAndNothingElse) {
  const int id = AnimMaster::ScaleTo(object, {3, 3, 3}, 1);
  host.Step(2);
  Engine::Object::Destroy(object);
  // Twelve more frames go past the one-second duration, so a second report or a normal end would
  // show up here.
  host.Step(12);
  EXPECT_EQ(orphaned, std::vector<int>{id});
  EXPECT_TRUE(stopped.empty());
  EXPECT_TRUE(interrupted.empty());
}

TEST_F(AnimMasterTest, ACurveMoveBendsAboveTheLineAtHalfTimeAndEndsOnTheGoal) {
  object->GetTransform()->SetPosition({0, 0, 0});
  // The direction has length 4 and the deviation is 2. Without normalising, the height at half
  // time would be 8 instead of 2.
  const int id = AnimMaster::CurveMove(object, {4, 0, 0}, 1, 2, {0, 4, 0});
  host.StepSeconds(0.5);
  const Vector3 half = object->GetTransform()->Position();
  EXPECT_NEAR(half.x, 2, 0.3f);
  EXPECT_NEAR(half.y, 2, 0.05f) << "deviation 2 along the normalised direction";
  host.StepSeconds(1);
  EXPECT_EQ(stopped, std::vector<int>{id});
  EXPECT_EQ(object->GetTransform()->Position(), (Vector3{4, 0, 0}));
}

TEST_F(AnimMasterTest, ATurnAboutAPointMakesItsWholeAngleAlsoWithTimeStopped) {
  for (float scale : {1.0f, 0.0f}) {
    object->GetTransform()->SetPosition({2, 0, 0});
    object->GetTransform()->SetEulerZ(0);
    Engine::Time::SetTimeScale(scale);
    // The offset from the pivot (1, 0) to the start (2, 0) is (1, 0). A quarter turn about z makes
    // it (0, 1), so the target ends at (1, 1). The pass with time scale 0 must get there too, so
    // the turn cannot depend on scaled time.
    const int id = AnimMaster::RotateTowardsToPoint(object, {0, 0, 1}, {1, 0, 0}, 90, 0.5f);
    host.StepSeconds(0.7);
    // The list keeps the ids of both passes, so this pass's id is searched for rather than
    // compared with the whole list.
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), id), stopped.end()) << "time scale " << scale;
    EXPECT_NEAR(object->GetTransform()->EulerZ(), 90, 1e-3f) << "time scale " << scale;
    const Vector3 p = object->GetTransform()->Position();
    EXPECT_NEAR(p.x, 1, 1e-4f) << "time scale " << scale;
    EXPECT_NEAR(p.y, 1, 1e-4f) << "time scale " << scale;
  }
  Engine::Time::SetTimeScale(1);
}

TEST_F(AnimMasterTest, AMoveWithAPauseMovesForTheTimeLessThePauseThenHolds) {
  object->GetTransform()->SetPosition({0, 0, 0});
  // The 3 s include the 1 s pause, which leaves 2 s of movement; the last argument decides whether
  // the pause comes first. The checks fall at 2.05 s, inside the closing pause, and at 3.1 s,
  // after the end.
  const int id = AnimMaster::MoveTo(object, {2, 0, 0}, 3, 1, false);
  host.StepSeconds(2.05);
  EXPECT_FLOAT_EQ(object->GetTransform()->Position().x, 2) << "moved in two seconds";
  EXPECT_TRUE(stopped.empty()) << "and holds";
  EXPECT_TRUE(AnimMaster::CoroutineStillAlive(id));
  host.StepSeconds(1.05);
  EXPECT_EQ(stopped, std::vector<int>{id});

  // Pausing first: nothing moves in the first second.
  object->GetTransform()->SetPosition({0, 0, 0});
  const int waiting = AnimMaster::MoveTo(object, {2, 0, 0}, 3, 1, true);
  // This stays just inside the opening one-second pause; the 2.2 s that follow bring the total to
  // 3.15 s, past the end.
  host.StepSeconds(0.95);
  EXPECT_EQ(object->GetTransform()->Position().x, 0);
  host.StepSeconds(2.2);
  EXPECT_EQ(stopped.back(), waiting);
  EXPECT_EQ(object->GetTransform()->Position().x, 2);
}

TEST_F(AnimMasterTest, TheTweensObjectGoesWithItsSceneAndIdsStartAgain) {
  AnimMaster::MoveTo(object, {5, 0, 0}, 10);
  // A second move on the same target gets its own id while the first is still running.
  EXPECT_EQ(AnimMaster::MoveTo(object, {5, 0, 0}, 10), 2);
  Engine::SceneRegistry::Register("AnimMasterTest_Next", [](Engine::Scene&) { Engine::GameObject::Create("next"); });
  ASSERT_TRUE(Engine::SceneManager::LoadScene("AnimMasterTest_Next"));
  host.Step(2);
  // The counter lived on the tween object that went with the old scene, so a new object counts
  // from 1 again.
  EXPECT_EQ(AnimMaster::MoveTo(Engine::GameObject::Find("next"), {5, 0, 0}, 10), 1);
  // None of the three events is raised on a scene change, so code waiting for a tween's id cannot
  // count on them to learn that it is gone.
  EXPECT_TRUE(stopped.empty() && interrupted.empty() && orphaned.empty()) << "ended silently";
}

}  // namespace
