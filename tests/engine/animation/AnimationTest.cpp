#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

AnimationEvent Named(float time, std::string name) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(name);
  return e;
}

class AnimationTest : public ::testing::Test {
 protected:
  TestHost host;  // 0.1 s frames
  std::vector<std::string> calls;
  GameObject* rig = GameObject::Create("Rig");
  GameObject* arm = GameObject::Create("Arm", GameObject::Create("Body", rig->GetTransform())->GetTransform());
  Animation* animation = rig->AddComponent<Animation>();

  void Listen(std::initializer_list<const char*> names) {
    auto& receiver = AnimationEventReceiver::On(*rig);
    for (const char* n : names)
      receiver.Register(n, [this](const AnimationEvent& e) { calls.push_back(e.functionName); });
  }
  int Calls(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
};

TEST_F(AnimationTest, KeyframedChildMovesOnItsCurveAndOnceClipStopsAtItsEnd) {
  auto clip = AnimationClip::Create("Swing", 1.0f, WrapMode::Once);
  clip->SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0, 0}, {1, 10}});
  clip->SetCurve("Body/Arm", AnimatedProperty::RotationZ, AnimationCurve{{0, 0}, {0.5f, 90}, {1, 0}});
  clip->SetCurve("Body/Arm", AnimatedProperty::ScaleY, AnimationCurve{{0, 1}, {1, 3}});
  animation->AddClip(clip);
  animation->Play("Swing");

  struct Expect {
    int frames;  // cumulative
    float x, rotation, scaleY;
  };
  const Expect table[] = {{3, 3, 54, 1.6f}, {5, 5, 90, 2.0f}, {8, 8, 36, 2.6f}};
  int done = 0;
  for (const Expect& e : table) {
    host.Step(e.frames - done);
    done = e.frames;
    Transform* t = arm->GetTransform();
    EXPECT_NEAR(t->LocalPosition().x, e.x, 1e-4f) << e.frames;
    EXPECT_NEAR(t->LocalEulerZ(), e.rotation, 1e-3f) << e.frames;
    EXPECT_NEAR(t->LocalScale().y, e.scaleY, 1e-4f) << e.frames;
    EXPECT_NEAR((*animation)["Swing"]->NormalizedTime(), e.frames * 0.1f, 1e-4f);
  }
  host.Step(3);  // past the end: posed at the end, then stopped and rewound
  EXPECT_NEAR(arm->GetTransform()->LocalPosition().x, 10, 1e-4f);
  EXPECT_FALSE(animation->IsPlaying("Swing"));
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ((*animation)["Swing"]->Time(), 0.0f);
}

TEST_F(AnimationTest, EventsFireOncePerPassEvenWhenAFrameJumpsPastSeveral) {
  struct Case {
    const char* what;
    WrapMode mode;
    float speed;
    int frames;
    std::vector<int> expected;  // calls of a (0), b (0.3), c (0.6), d (0.999)
  };
  const Case cases[] = {
      {"once, one frame past everything", WrapMode::Once, 20.0f, 1, {1, 1, 1, 1}},
      {"once, many frames", WrapMode::Once, 1.0f, 30, {1, 1, 1, 1}},
      {"clamp forever stays past the end", WrapMode::ClampForever, 1.0f, 30, {1, 1, 1, 1}},
      {"loop, nearly a pass per frame", WrapMode::Loop, 9.5f, 3, {3, 3, 3, 2}},
      {"loop, two and a half passes in one frame", WrapMode::Loop, 25.0f, 1, {3, 3, 2, 2}},
      {"loop, slow", WrapMode::Loop, 1.0f, 25, {3, 3, 2, 2}},
      {"ping-pong there and back", WrapMode::PingPong, 20.0f, 1, {2, 2, 2, 2}},
  };
  Listen({"a", "b", "c", "d"});
  for (const Case& c : cases) {
    calls.clear();
    auto clip = AnimationClip::Create("Attack", 1.0f, c.mode);
    // 0 and the end count too: the start of each pass and its end.
    clip->AddEvent(Named(0.0f, "a"));
    clip->AddEvent(Named(0.3f, "b"));
    clip->AddEvent(Named(0.6f, "c"));
    clip->AddEvent(Named(0.999f, "d"));
    animation->AddClip(clip);
    (*animation)["Attack"]->SetSpeed(c.speed);
    animation->Play("Attack");
    host.Step(c.frames);
    EXPECT_EQ((std::vector<int>{Calls("a"), Calls("b"), Calls("c"), Calls("d")}), c.expected) << c.what;
    animation->Stop();
  }
}

TEST_F(AnimationTest, EventOrderFollowsTimeAcrossTheLoopWrap) {
  Listen({"early", "late"});
  auto clip = AnimationClip::Create("Walk", 1.0f, WrapMode::Loop);
  clip->AddEvent(Named(0.9f, "late"));
  clip->AddEvent(Named(0.1f, "early"));
  animation->AddClip(clip);
  animation->Play("Walk");
  host.Step(8);  // 0.8
  calls.clear();
  host.Step(4);  // 0.8 -> 1.2: late, then early of the next pass
  EXPECT_EQ(calls, (std::vector<std::string>{"late", "early"}));
}

TEST_F(AnimationTest, CrossFadeMovesWeightsFromOneClipToTheOtherOverItsTime) {
  auto idle = AnimationClip::Create("Idle", 1.0f, WrapMode::Loop);
  idle->SetCurve("Body/Arm", AnimatedProperty::PositionY, AnimationCurve{{0, 0}, {1, 0}});
  auto run = AnimationClip::Create("Run", 1.0f, WrapMode::Loop);
  run->SetCurve("Body/Arm", AnimatedProperty::PositionY, AnimationCurve{{0, 10}, {1, 10}});
  animation->AddClip(idle);
  animation->AddClip(run);
  animation->Play("Idle");
  host.Step(1);
  animation->CrossFade("Run", 0.5f);
  EXPECT_TRUE(animation->IsPlaying("Idle"));
  EXPECT_TRUE(animation->IsPlaying("Run"));

  for (int step = 1; step <= 5; ++step) {
    host.Step(1);
    const float w = 0.2f * step;
    EXPECT_NEAR((*animation)["Run"]->Weight(), w, 1e-4f) << step;
    EXPECT_NEAR((*animation)["Idle"]->Weight(), 1 - w, 1e-4f) << step;
    EXPECT_NEAR(arm->GetTransform()->LocalPosition().y, 10 * w, 1e-3f) << step;
  }
  host.Step(1);
  EXPECT_FALSE(animation->IsPlaying("Idle"));  // faded out and stopped
  EXPECT_TRUE(animation->IsPlaying("Run"));
}

TEST_F(AnimationTest, PlayModesStopTheSameLayerOrAll) {
  for (const char* name : {"Idle", "Run", "Overlay"}) animation->AddClip(AnimationClip::Create(name, 1, WrapMode::Loop));
  (*animation)["Overlay"]->SetLayer(1);

  animation->Play("Idle");
  animation->Play("Overlay");
  animation->CrossFade("Run", 0.0f, PlayMode::StopSameLayer);
  EXPECT_FALSE(animation->IsPlaying("Idle"));
  EXPECT_TRUE(animation->IsPlaying("Overlay"));
  animation->CrossFade("Idle", 0.0f, PlayMode::StopAll);
  EXPECT_FALSE(animation->IsPlaying("Run"));
  EXPECT_FALSE(animation->IsPlaying("Overlay"));
  EXPECT_TRUE(animation->IsPlaying("Idle"));
  EXPECT_FALSE(animation->Play("Missing"));
}

TEST_F(AnimationTest, HigherLayerTakesItsWeightFirst) {
  auto base = AnimationClip::Create("Base", 1, WrapMode::Loop);
  base->SetCurve("", AnimatedProperty::PositionX, AnimationCurve{{0, 0}});
  auto top = AnimationClip::Create("Top", 1, WrapMode::Loop);
  top->SetCurve("", AnimatedProperty::PositionX, AnimationCurve{{0, 100}});
  animation->AddClip(base);
  animation->AddClip(top);
  (*animation)["Top"]->SetLayer(1);
  animation->Play("Base");
  animation->Play("Top");
  (*animation)["Top"]->SetWeight(0.25f);
  animation->Sample();
  EXPECT_NEAR(rig->GetTransform()->LocalPosition().x, 25, 1e-3f);
}

// Per object and property: layers high to low, each taking its weight from
// what the layers above left, whatever order the clips were added or played
// in.
TEST_F(AnimationTest, BlendsEachPropertyOverLayersWhateverTheOrderOfTheClips) {
  struct Part {
    const char* name;
    int layer;
    float weight;
    float x;  // the arm's x in the clip; the k-th clip (from one) also turns the body by 10 * k degrees
  };
  struct Case {
    const char* what;
    std::vector<Part> parts;
    float x;
    float turn;
  };
  const Case cases[] = {
      {"one layer shares by weight", {{"A", 0, 0.5f, 0}, {"B", 0, 0.5f, 10}}, 5, 15},
      {"the top layer first", {{"Top", 1, 0.6f, 100}, {"A", 0, 1, 0}, {"B", 0, 1, 10}}, 62, 16},
      {"the top layer added last", {{"A", 0, 1, 0}, {"B", 0, 1, 10}, {"Top", 1, 0.6f, 100}}, 62, 24},
      {"a full top layer leaves nothing", {{"A", 0, 1, 0}, {"Top", 2, 1, 40}, {"Mid", 1, 1, 80}}, 40, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* figure = GameObject::Create("Figure");
    GameObject* body = GameObject::Create("Body", figure->GetTransform());
    GameObject* limb = GameObject::Create("Arm", body->GetTransform());
    auto* player = figure->AddComponent<Animation>();
    float angle = 10;
    for (const Part& part : c.parts) {
      auto clip = AnimationClip::Create(part.name, 1, WrapMode::Loop);
      clip->SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0, part.x}});
      clip->SetCurve("Body", AnimatedProperty::RotationZ, AnimationCurve{{0, angle}});
      angle += 10;
      player->AddClip(clip);
      (*player)[part.name]->SetLayer(part.layer);
    }
    for (const Part& part : c.parts) player->Blend(part.name, part.weight, 0);
    player->Sample();
    EXPECT_NEAR(limb->GetTransform()->LocalPosition().x, c.x, 1e-3f);
    EXPECT_NEAR(body->GetTransform()->LocalEulerZ(), c.turn, 1e-3f);
    Object::Destroy(figure);
  }
}

TEST_F(AnimationTest, StartTimeSetBeforePlayIsKeptAndPlayDoesNotRestartARunningClip) {
  auto clip = AnimationClip::Create("Run", 1, WrapMode::Loop);
  animation->AddClip(clip);
  (*animation)["Run"]->SetTime(0.5f);
  animation->CrossFade("Run", 0.3f);
  host.Step(2);
  EXPECT_NEAR((*animation)["Run"]->Time(), 0.7f, 1e-4f);
  animation->Play("Run");
  EXPECT_NEAR((*animation)["Run"]->Time(), 0.7f, 1e-4f);
}

TEST_F(AnimationTest, ScaledTimeStandsStillAtTimeScaleZeroUnlessUnscaled) {
  auto clip = AnimationClip::Create("Pulse", 10, WrapMode::Once);
  animation->AddClip(clip);
  GameObject* ui = GameObject::Create("Ui");
  auto* uiAnimation = ui->AddComponent<Animation>();
  uiAnimation->AddClip(clip);
  uiAnimation->SetUseUnscaledTime(true);
  animation->Play("Pulse");
  uiAnimation->Play("Pulse");
  Time::SetTimeScale(0);
  host.Step(5);
  EXPECT_EQ((*animation)["Pulse"]->Time(), 0.0f);
  EXPECT_NEAR((*uiAnimation)["Pulse"]->Time(), 0.5f, 1e-4f);
}

TEST_F(AnimationTest, HandlerMayStopTheClipAndMissingHandlersAreSkipped) {
  auto clip = AnimationClip::Create("Hurt", 1, WrapMode::Loop);
  clip->AddEvent(Named(0.2f, "unknown"));
  clip->AddEvent(Named(0.5f, "stand"));
  animation->AddClip(clip);
  AnimationEventReceiver::On(*rig).Register("stand", [this](const AnimationEvent&) {
    calls.push_back("stand");
    animation->Stop();
  });
  animation->Play("Hurt");
  host.Step(10);
  EXPECT_EQ(Calls("stand"), 1);
  EXPECT_FALSE(animation->IsPlaying());
}

// Curves find their objects by path as the clip and the tree are now: a clip
// given other curves while it plays, an object that appears only later and
// one that replaces a destroyed one of the same name.
TEST_F(AnimationTest, CurvesFollowTheirPathsWhenTheClipOrTheTreeChanges) {
  auto clip = AnimationClip::Create("Wave", 1, WrapMode::Loop);
  clip->SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0, 5}});
  animation->AddClip(clip);
  animation->Play("Wave");
  host.Step();
  EXPECT_FLOAT_EQ(arm->GetTransform()->LocalPosition().x, 5);

  // As many curves as before, on another object.
  Transform* body = arm->GetTransform()->Parent();
  clip->ClearCurves();
  clip->SetCurve("Body", AnimatedProperty::PositionX, AnimationCurve{{0, 7}});
  arm->GetTransform()->SetLocalPosition({});
  host.Step();
  EXPECT_FLOAT_EQ(body->LocalPosition().x, 7);
  EXPECT_FLOAT_EQ(arm->GetTransform()->LocalPosition().x, 0);  // no longer animated

  clip->SetCurve("Body/Hand", AnimatedProperty::RotationZ, AnimationCurve{{0, 30}});
  host.Step();

  GameObject* hand = GameObject::Create("Hand", body);
  host.Step();
  EXPECT_FLOAT_EQ(hand->GetTransform()->LocalEulerZ(), 30);
  Object::Destroy(hand);
  host.Step();
  GameObject* newHand = GameObject::Create("Hand", body);
  host.Step();
  EXPECT_FLOAT_EQ(newHand->GetTransform()->LocalEulerZ(), 30);
}

// A path that found nothing is looked for again when an object of that name
// is moved into the rig from elsewhere, not only when one is made there.
TEST_F(AnimationTest, AnObjectMovedIntoTheRigFromElsewhereIsPosed) {
  auto clip = AnimationClip::Create("Reach", 1, WrapMode::Loop);
  clip->SetCurve("Body/Hand", AnimatedProperty::RotationZ, AnimationCurve{{0, 30}});
  animation->AddClip(clip);
  animation->Play("Reach");
  GameObject* shelf = GameObject::Create("Shelf");
  GameObject* hand = GameObject::Create("Hand", shelf->GetTransform());
  host.Step();
  EXPECT_FLOAT_EQ(hand->GetTransform()->LocalEulerZ(), 0);

  hand->GetTransform()->SetParent(arm->GetTransform()->Parent(), false);
  host.Step();
  EXPECT_FLOAT_EQ(hand->GetTransform()->LocalEulerZ(), 30);
}

// Two clips that pose one object, the second started later, share it while
// the tree stands and follow it together when it is replaced; a curve of one
// key holds its value whatever the time.
TEST_F(AnimationTest, BlendedClipsStartedApartFollowAReplacedObjectTogether) {
  auto low = AnimationClip::Create("Low", 1, WrapMode::Loop);
  low->SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0.5f, 2}});
  auto high = AnimationClip::Create("High", 1, WrapMode::Loop);
  high->SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0, 6}, {1, 6}});
  animation->AddClip(low);
  animation->AddClip(high);
  animation->Play("Low");
  host.Step();
  EXPECT_FLOAT_EQ(arm->GetTransform()->LocalPosition().x, 2);
  animation->Blend("High", 1, 0);
  host.Step(3);
  EXPECT_FLOAT_EQ(arm->GetTransform()->LocalPosition().x, 4);  // equal weights share the object evenly

  Transform* body = arm->GetTransform()->Parent();
  Object::Destroy(arm);
  host.Step();
  GameObject* again = GameObject::Create("Arm", body);
  host.Step(2);
  EXPECT_FLOAT_EQ(again->GetTransform()->LocalPosition().x, 4);
}

// One clip that reaches an object by two paths (the object renamed after the
// first found it) poses it from both curves, shared evenly as two clips of
// one layer would be, not from the first at full weight.
TEST_F(AnimationTest, OneClipReachingAnObjectByTwoPathsSharesItEvenly) {
  auto clip = AnimationClip::Create("Reach", 1, WrapMode::Loop);
  clip->SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0, 0}});
  animation->AddClip(clip);
  animation->Play("Reach");
  host.Step();
  EXPECT_FLOAT_EQ(arm->GetTransform()->LocalPosition().x, 0);
  arm->SetName("Limb");
  clip->SetCurve("Body/Limb", AnimatedProperty::PositionX, AnimationCurve{{0, 30}});
  host.Step();
  EXPECT_FLOAT_EQ(arm->GetTransform()->LocalPosition().x, 15);
}

// The frame walks only the playing states: whichever way a state starts or
// stops (through the player, through the state itself, or by the clip list
// changing under it), the next frame poses from exactly the states that play.
TEST_F(AnimationTest, AStateStartedOrStoppedByAnyRoutePosesFromTheNextFrame) {
  auto pose = [](const char* name, float x) {
    auto clip = AnimationClip::Create(name, 1, WrapMode::Loop);
    clip->SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0, x}});
    return clip;
  };
  struct Case {
    const char* what;
    void (*change)(Animation&);
    float expectedX;  // NAN: the arm is left where the last pose put it
    bool playing;
  };
  const Case cases[] = {
      {"the state switched on itself",
       [](Animation& a) {
         a["B"]->SetWeight(1);
         a["B"]->SetEnabled(true);
       },
       2, true},
      {"the state switched off itself", [](Animation& a) { a["A"]->SetEnabled(false); }, NAN, false},
      {"stopped by name", [](Animation& a) { a.Stop("A"); }, NAN, false},
      {"blended in beside", [](Animation& a) { a.Blend("B", 1, 0); }, 2, true},
      {"its clip removed", [](Animation& a) { a.RemoveClip("A"); }, NAN, false},
      {"its clip replaced, the new state not playing",
       [](Animation& a) {
         auto other = AnimationClip::Create("A", 1, WrapMode::Loop);
         other->SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0, 9}});
         a.AddClip(other);
       },
       NAN, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Transform* arm_ = arm->GetTransform();
    animation->Stop();
    animation->AddClip(pose("A", 1));
    animation->AddClip(pose("B", 3));
    animation->Play("A");
    host.Step();
    ASSERT_FLOAT_EQ(arm_->LocalPosition().x, 1);
    arm_->SetLocalPosition({-5, 0, 0});  // only a pose written this frame moves it back
    c.change(*animation);
    host.Step();
    if (std::isnan(c.expectedX)) EXPECT_FLOAT_EQ(arm_->LocalPosition().x, -5);
    else EXPECT_FLOAT_EQ(arm_->LocalPosition().x, c.expectedX);
    EXPECT_EQ(animation->IsPlaying(), c.playing);
  }
}

// A held pose (one key) keeps no copy that goes stale: the key replaced, or a
// second key added, is what the curve gives.
// What the sampling lays out once for the playing clips (held values copied,
// objects found, layers ordered) must follow a change made between frames
// while the same clips play on.
TEST_F(AnimationTest, AChangeBetweenFramesToPlayingClipsIsPosedOnTheNextFrame) {
  struct Case {
    const char* what;
    void (*change)(AnimationClip& low, AnimationClip& high, Animation& player, Transform& arm);
    float x;
    float y = 0;  // not animated: whatever was set stays
  };
  const Case cases[] = {
      {"nothing changed: the two share by weight", [](AnimationClip&, AnimationClip&, Animation&, Transform&) {}, 5},
      {"a held value replaced in place",
       [](AnimationClip& low, AnimationClip&, Animation&, Transform&) {
         low.SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0, 4}});
       },
       7},
      {"a held value given a second key",
       [](AnimationClip& low, AnimationClip&, Animation&, Transform&) {
         low.SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0, 0}, {10, 100}});
       },
       6.5f},  // the low clip stands at 3 (0.3 s in)
      {"the other clip raised to a higher layer",
       [](AnimationClip&, AnimationClip&, Animation& player, Transform&) { player["High"]->SetLayer(1); }, 10},
      {"the object moved by hand after the pose",
       [](AnimationClip&, AnimationClip&, Animation&, Transform& arm) { arm.SetLocalPosition({-50, 1, 0}); }, 5, 1},
      {"the other clip cleared",
       [](AnimationClip&, AnimationClip& high, Animation&, Transform&) { high.ClearCurves(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* figure = GameObject::Create("Figure");
    GameObject* limb = GameObject::Create("Arm", GameObject::Create("Body", figure->GetTransform())->GetTransform());
    auto* player = figure->AddComponent<Animation>();
    auto low = AnimationClip::Create("Low", 20, WrapMode::Loop);
    low->SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0, 0}});
    auto high = AnimationClip::Create("High", 20, WrapMode::Loop);
    high->SetCurve("Body/Arm", AnimatedProperty::PositionX, AnimationCurve{{0, 10}});
    player->AddClip(low);
    player->AddClip(high);
    player->Blend("Low", 1, 0);
    player->Blend("High", 1, 0);
    host.Step(2);
    EXPECT_FLOAT_EQ(limb->GetTransform()->LocalPosition().x, 5);
    c.change(*low, *high, *player, *limb->GetTransform());
    host.Step();
    EXPECT_FLOAT_EQ(limb->GetTransform()->LocalPosition().x, c.x);
    EXPECT_FLOAT_EQ(limb->GetTransform()->LocalPosition().y, c.y);
    Object::Destroy(figure);
  }
}

TEST_F(AnimationTest, ACurveOfOneKeyFollowsItsKeyAsItIsReplacedOrJoined) {
  AnimationCurve curve{{0.5f, 4}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 4);
  curve.AddKey(0.5f, 6);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 6);
  curve.AddKey(1.5f, 10);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 6);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 8);
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(1), 0);
}

}  // namespace
}  // namespace Engine
