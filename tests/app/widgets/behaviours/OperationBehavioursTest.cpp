/*
 * Drives the Operation_* components through a test host with a fixed frame of 0.02 s and checks
 * what they leave behind in transforms, sprite alpha, timers and callback counts. A test builds
 * its objects, sets a component's fields while the object is inactive, wakes it, and then steps
 * the host to chosen points just before and after an expected change. Setting the time scale to 0
 * separates components that run on real time from those that run on game time. Time scale and
 * screen resolution are process-wide, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/widgets/behaviours/OperationFade.h"
#include "app/widgets/behaviours/OperationFollow.h"
#include "app/widgets/behaviours/OperationMotion.h"
#include "app/widgets/behaviours/OperationPulse.h"
#include "app/widgets/behaviours/OperationScreenFit.h"
#include "app/widgets/behaviours/OperationSequence.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "app/widgets/behaviours/RealTimeManager.h"
#include "state/SharedManager.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace Quenthal;

class OperationBehaviours : public ::testing::Test {
 protected:
  // One sprite has a real size of 100 by 50, from which the screen-fit scales are worked out. The
  // other has no size and exercises the case where a scale cannot be computed by division.
  OperationBehaviours() {
    atlas->Add(Engine::SpriteDefinition::Centered("card", 100, 50));
    atlas->Add(Engine::SpriteDefinition::Centered("nothing", 0, 0));
  }
  // Both settings are static and outlive the fixture. Without this reset a test that pauses time
  // or changes the resolution would pass its state on to the next one.
  ~OperationBehaviours() override {
    Engine::Time::SetTimeScale(1);
    Engine::Screen::SetResolution(1280, 720);
  }
  Engine::Sprite* MakeSprite(const char* name = "card") {
    auto* sprite = GameObject::Create("Sprite")->AddComponent<Engine::Sprite>();
    sprite->SetSprite(atlas, name);
    return sprite;
  }
  // A component added as a template sets it up: fields first, then it wakes.
  template <class T, class Setup>
  T* Add(GameObject* object, Setup&& setup) {
    // Switching the object off before adding the component delays its waking until the setup has
    // run. If the object stayed active, the component would wake with default fields. Other
    // components already on the object go through the same off and on.
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    setup(*component);
    object->SetActive(true);
    return component;
  }
  // The central state with UI anchors of the given size.
  void UiOfSize(float width, float height) {
    // The anchors sit half the size to either side of the origin: 1000 by 500 puts left and right
    // at -500 and 500, bottom and top at -250 and 250. Each call creates another SharedManager, so
    // a looping test adds one per case.
    auto* state = GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    auto anchor = [](const char* name, Vector3 at) {
      auto* object = GameObject::Create(name);
      object->GetTransform()->SetLocalPosition(at);
      return object->GetTransform();
    };
    state->LeftAnchor = anchor("Left", {-width / 2, 0, 0});
    state->RightAnchor = anchor("Right", {width / 2, 0, 0});
    state->BottomAnchor = anchor("Bottom", {0, -height / 2, 0});
    state->TopAnchor = anchor("Top", {0, height / 2, 0});
  }

  // With 0.02 s a frame, 50 steps make one second; the frame counts in the tests rely on this
  // value.
  Engine::TestHost host{{.frameTime = 0.02f}};
  std::shared_ptr<Engine::SpriteCollection> atlas = std::make_shared<Engine::SpriteCollection>("Widgets");
};

TEST_F(OperationBehaviours, FlipBookAdvancesEveryThreeTenthsOfRealTimeAlsoWhilePaused) {
  GameObject::Create("RealTime")->AddComponent<RealTimeManager>();
  std::vector<GameObject*> frames;
  for (int i = 0; i < 3; ++i) frames.push_back(GameObject::Create("Frame"));
  auto* book = Add<Operation_Activate_Sequence>(GameObject::Create("Book"), [&](auto& b) {
    for (GameObject* f : frames) b.Frames.push_back(f);
  });
  // Game time stands still from here on, so any page turn seen below must come from real time.
  Engine::Time::SetTimeScale(0);
  // Returns the index of the active frame only if exactly one is active, and -1 for none or
  // several. The order check below therefore also proves that the previous frame was hidden.
  auto shown = [&] {
    int active = -1, count = 0;
    for (int i = 0; i < 3; ++i)
      if (frames[i]->ActiveSelf()) active = i, ++count;
    return count == 1 ? active : -1;
  };
  host.Step();
  EXPECT_EQ(shown(), 0);
  std::vector<int> order;
  std::vector<int> framesBetween;
  int since = 0;
  // Four changes of at most 16 frames need about 64 steps, so the limit of 200 only ends the loop
  // when the book is stuck.
  for (int frame = 0; frame < 200 && order.size() < 4; ++frame) {
    const int before = book->StartIndex;
    host.Step();
    ++since;
    if (book->StartIndex != before) {
      order.push_back(shown());
      framesBetween.push_back(since);
      since = 0;
    }
  }
  // After the last of the three frames the book wraps to the first, hence 1, 2, 0, 1.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1}));
  for (int n : framesBetween) {
    EXPECT_GE(n, 15);  // 0.3 s at 0.02 s a frame, give or take one frame
    EXPECT_LE(n, 16);
  }
}

TEST_F(OperationBehaviours, FlipBookWithoutFramesOnlyCounts) {
  GameObject::Create("RealTime")->AddComponent<RealTimeManager>();
  auto* book = Add<Operation_Activate_Sequence>(GameObject::Create("Book"), [](auto&) {});
  host.StepSeconds(1);
  // One second holds three full intervals of 0.3 s. With an empty list there is nothing to wrap
  // against, so the index simply keeps growing.
  EXPECT_GE(book->StartIndex, 3);
}

TEST_F(OperationBehaviours, DelayedAnimationStartsOnceAfterItsDelayOfGameTime) {
  Engine::Sprite* sprite = MakeSprite();
  GameObject* object = sprite->GetGameObject();
  // The animator also has to wake with its clip and settings in place; with automatic play off,
  // only the delay component can start it.
  object->SetActive(false);
  auto* animator = object->AddComponent<Engine::SpriteAnimator>();
  animator->AddClip(Engine::SpriteAnimationClip::FromSprites("Glow", {"card", "card"}, 10));
  animator->SetDefaultClipName("Glow");
  animator->SetPlayAutomatically(false);
  object->SetActive(true);
  auto* delay = Add<Operation_Animation_StartDelay>(GameObject::Create("Delay"), [&](auto& d) { d.Animation = animator; });
  Engine::Time::SetTimeScale(0);
  host.StepSeconds(1);
  EXPECT_FALSE(animator->IsPlaying()) << "no game time passed";
  Engine::Time::SetTimeScale(1);
  // The two steps bracket the delay: at 0.46 s of game time nothing plays yet, at 0.52 s it does.
  // The paused second before them must not count towards it.
  host.StepSeconds(0.46f);
  EXPECT_FALSE(animator->IsPlaying());
  host.StepSeconds(0.06f);
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_TRUE(delay->isStarted);
  // Stopping by hand makes a second start visible: if the delay fired again during the next
  // second, the animator would be playing.
  animator->Stop();
  host.StepSeconds(1);
  EXPECT_FALSE(animator->IsPlaying()) << "started once only";
}

TEST_F(OperationBehaviours, MotionRunsOnGameTimeAndStandsStillWhilePaused) {
  auto* spinner = Add<Operation_Object_Rotate>(GameObject::Create("Spinner"), [](auto&) {});
  auto* drifter = Add<Operation_Object_MoveContinously>(GameObject::Create("Drifter"), [](auto&) {});
  // The expected values are the default speeds over one second: -0.6 degrees of turn and -5 units
  // of height.
  host.Step(50);  // one second
  EXPECT_NEAR(spinner->GetTransform()->LocalEulerZ(), -0.6f, 1e-4f);
  EXPECT_NEAR(drifter->GetTransform()->LocalPosition().y, -5, 1e-4f);
  Engine::Time::SetTimeScale(0);
  host.Step(50);
  EXPECT_NEAR(spinner->GetTransform()->LocalEulerZ(), -0.6f, 1e-4f);
  EXPECT_NEAR(drifter->GetTransform()->LocalPosition().y, -5, 1e-4f);
  // Time runs again here, so the spinner now stands still because of its own flag and not because
  // of the time scale.
  spinner->Play = false;
  Engine::Time::SetTimeScale(1);
  host.Step(50);
  EXPECT_NEAR(spinner->GetTransform()->LocalEulerZ(), -0.6f, 1e-4f);
}

TEST_F(OperationBehaviours, RandomShakeWaitsADrawnIntervalAndStaysWithinItsStrength) {
  auto scripted = std::make_shared<Engine::ScriptedRandom>();
  scripted->PushValues({0.5f, 1.0f});  // 4 s, then 5 s
  // The scripted source has to be in place before the shaker wakes, since its first wait is drawn
  // from it.
  Engine::ScopedRandomSource random(scripted, Engine::RandomStreamKind::Presentation);
  auto* shaker = Add<Operation_Object_ShakeRandomly>(GameObject::Create("Shaker"), [](auto&) {});
  host.Step();
  EXPECT_FLOAT_EQ(shaker->timer, 4 - 0.02f);
  // This brings the total to 3.92 s, a few frames short of the 4 s wait, so the rotation must
  // still be exactly 0.
  host.StepSeconds(3.9f);
  EXPECT_EQ(shaker->GetTransform()->LocalEulerZ(), 0) << "still waiting";
  float widest = 0;
  // These 50 frames run from 3.92 s to 4.92 s and so cover the start of the shake at about 4 s.
  // The 5 s wait is drawn at that start, which leaves about 5 - 0.92 = 4.08 s on the timer at the
  // end.
  for (int i = 0; i < 50; ++i) {
    host.Step();
    widest = std::max(widest, std::abs(shaker->GetTransform()->LocalEulerZ()));
  }
  EXPECT_GT(widest, 0);
  // The strength is 10 degrees to either side; the extra 0.001 only allows for rounding.
  EXPECT_LE(widest, 10.001f);
  EXPECT_NEAR(shaker->timer, 4, 0.1f) << "the next wait was drawn";
  host.StepSeconds(0.2f);
  EXPECT_NEAR(shaker->GetTransform()->LocalEulerZ(), 0, 1e-3f) << "the shake died away after TimeData";
}

TEST_F(OperationBehaviours, AlphaPulseSwingsBetweenItsLimitsUntilDisabled) {
  Engine::Sprite* sprite = MakeSprite();
  // The starting alpha of 0.1 lies outside the pulse's range, so reading 1 right after waking
  // shows that the pulse sets its own start value.
  sprite->SetColor({0.2f, 0.4f, 0.6f, 0.1f});
  auto* pulse = Add<Operation_Object_AlphaUpAndDown>(GameObject::Create("Pulse"), [&](auto& p) { p.sprite = sprite; });
  EXPECT_FLOAT_EQ(sprite->Alpha(), 1);
  float lowest = 1, highestAfterLowest = 0;
  for (int frame = 0; frame < 50; ++frame) {  // one second: down and up again
    host.Step();
    lowest = std::min(lowest, sprite->Alpha());
    // The pulse begins at 1, so a maximum over the whole second would prove nothing. Only frames
    // after 30, past the low point, are counted, which shows that the alpha climbs back.
    if (frame > 30) highestAfterLowest = std::max(highestAfterLowest, sprite->Alpha());
  }
  EXPECT_NEAR(lowest, 0.4f, 0.02f);
  EXPECT_NEAR(highestAfterLowest, 1, 0.05f);
  EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.4f) << "the colour stays";
  // Ten more frames move the alpha away from its upper limit, so that both the freeze on disabling
  // and the jump back to 1 on enabling can be seen.
  host.Step(10);
  pulse->SetEnabled(false);
  const float stopped = sprite->Alpha();
  host.StepSeconds(0.5f);
  EXPECT_EQ(sprite->Alpha(), stopped);
  pulse->SetEnabled(true);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 1) << "enabling starts afresh";
}

TEST_F(OperationBehaviours, RandomScalePulseHasItsOwnBaseAndPaceAndEndsAtTheUpperScale) {
  auto scripted = std::make_shared<Engine::ScriptedRandom>();
  // The order of the values matters: the base scale is drawn first and the duration second. The
  // upper scale is not drawn but lies 0.1 above the base, here 1.15.
  scripted->PushValues({0.75f, 0.25f});  // s = 1.05, time = 0.45 s
  Engine::ScopedRandomSource random(scripted, Engine::RandomStreamKind::Presentation);
  GameObject* object = GameObject::Create("Pulse");
  auto* pulse = Add<Operation_Object_ScaleUpAndDown>(object, [](auto& p) { p.RandomStats = true; });
  EXPECT_NEAR(pulse->DownScale.x, 1.05f, 1e-5f);
  EXPECT_NEAR(pulse->UpScale.x - pulse->DownScale.x, 0.1f, 1e-5f);
  EXPECT_NEAR(pulse->Time, 0.45f, 1e-5f);
  EXPECT_NEAR(object->GetTransform()->LocalScale().x, 1.05f, 1e-5f);
  // One leg takes 0.45 s, so the scale is at its top of 1.15 after 0.46 s and back at 1.05 after
  // 0.90 s.
  host.StepSeconds(0.46f);
  EXPECT_NEAR(object->GetTransform()->LocalScale().x, 1.15f, 0.01f);
  host.StepSeconds(0.44f);
  EXPECT_NEAR(object->GetTransform()->LocalScale().x, 1.05f, 0.01f);
  // Another 0.1 s leaves the scale between its two ends, so the jump to UpScale on disabling
  // cannot be mistaken for where the tween happened to be.
  host.StepSeconds(0.1f);
  pulse->SetEnabled(false);
  EXPECT_NEAR(object->GetTransform()->LocalScale().x, pulse->UpScale.x, 1e-6f);
  host.StepSeconds(0.3f);
  EXPECT_NEAR(object->GetTransform()->LocalScale().x, pulse->UpScale.x, 1e-6f) << "no tween left running";
}

TEST_F(OperationBehaviours, FadeOnDemandCallsItsCallbackOnceAndKeepsTheObject) {
  Engine::Sprite* sprite = MakeSprite();
  auto* fade = Add<Operation_Sprite_RemoveWithAlpha>(sprite->GetGameObject(), [&](auto& f) { f.TargetSprite = sprite; });
  int calls = 0;
  fade->Play(1, [&] { ++calls; }, false);
  // Half way through the one-second fade the sprite is still visible and the callback has not run;
  // 1.1 s in total is past the end.
  host.StepSeconds(0.5f);
  EXPECT_GT(sprite->Alpha(), 0);
  EXPECT_EQ(calls, 0);
  host.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0);
  EXPECT_EQ(calls, 1);
  host.StepSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Engine::Handle<Engine::Sprite>(sprite)) << "kept without removeOnFinished";
}

TEST_F(OperationBehaviours, FadeOnDemandRemovesItsObjectOrStopsWithIt) {
  struct Case {
    bool destroyMidway;
    int calls;
  };
  // A fade left alone calls back once and removes its object. One whose object is destroyed at 0.2
  // s of 0.5 s must never call back, although the host runs well past the planned end.
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    SCOPED_TRACE(c.destroyMidway);
    Engine::Sprite* sprite = MakeSprite();
    // The handle turns false once its object is gone; a raw pointer could not be tested after the
    // removal.
    Engine::Handle<GameObject> object = sprite->GetGameObject();
    auto* fade = Add<Operation_Sprite_RemoveWithAlpha>(object.Get(), [&](auto& f) { f.TargetSprite = sprite; });
    int calls = 0;
    fade->Play(0.5f, [&] { ++calls; }, true);
    host.StepSeconds(0.2f);
    if (c.destroyMidway) Engine::Object::Destroy(object.Get());
    host.StepSeconds(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(OperationBehaviours, PopAndFadeRestartsFromItsCreationScaleEachTimeItIsEnabled) {
  Engine::Sprite* sprite = MakeSprite();
  GameObject* object = sprite->GetGameObject();
  // The scale must be set before the component is added, because StartScale is taken from the
  // transform when it wakes.
  object->GetTransform()->SetLocalScale({2, 2, 1});
  auto* pop = Add<Operation_Object_ScaleUpAndRemoveWithAlpha>(object, [&](auto& p) {
    p.TargetSprite = sprite;
    p.UpScale = {3, 3, 1};
    p.TimeScale = 0.5f;
    p.TimeAlpha = 0.5f;
  });
  EXPECT_EQ(pop->StartScale, (Vector3{2, 2, 1}));
  // The two phases follow each other: growing takes 0.5 s, and only then does the alpha fall. At
  // 0.52 s the scale is full and the alpha still above 0.9; at 1.02 s the alpha is 0.
  host.StepSeconds(0.52f);
  EXPECT_NEAR(object->GetTransform()->LocalScale().x, 3, 1e-4f);
  EXPECT_GT(sprite->Alpha(), 0.9f);
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0);

  // The object was left at scale 3 and alpha 0. Waking it again must go back to the remembered 2
  // and to full alpha, not take the current scale as a new start.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(object->GetTransform()->LocalScale(), (Vector3{2, 2, 1}));
  EXPECT_FLOAT_EQ(sprite->Alpha(), 1);

  // The flag is set while the second run is already under way and still takes effect when that run
  // ends.
  pop->removeOnFinished = true;
  Engine::Handle<GameObject> kept = object;
  host.StepSeconds(1.1f);
  EXPECT_FALSE(kept) << "removed at the end";
}

TEST_F(OperationBehaviours, FollowersCopyPositionXOrRotation) {
  GameObject* leader = GameObject::Create("Leader");
  leader->GetTransform()->SetPosition({10, 20, 30});
  leader->GetTransform()->SetEulerZ(45);
  auto* follow = Add<Operation_Follow>(GameObject::Create("Follow"), [&](auto& f) {
    f.ObjectToFollow = leader->GetTransform();
    f.Offset = {1, 2, 3};
  });
  GameObject* xOnly = GameObject::Create("X");
  xOnly->GetTransform()->SetPosition({0, 5, 6});
  // Only x is copied: the object moves from 0 to 10 and keeps its own 5 and 6.
  Add<Operation_FollowX>(xOnly, [&](auto& f) { f.ObjectToFollow = leader->GetTransform(); });
  auto* turn = Add<Operation_Follow_Rotation>(GameObject::Create("Turn"), [&](auto& f) {
    f.ObjectToFollow = leader->GetTransform();
  });
  host.Step();
  EXPECT_EQ(follow->GetTransform()->Position(), (Vector3{11, 22, 33}));
  EXPECT_EQ(xOnly->GetTransform()->Position(), (Vector3{10, 5, 6}));
  EXPECT_FLOAT_EQ(turn->GetTransform()->EulerZ(), 45);
  // With the leader destroyed, the followers must get through further frames without it and stay
  // at their last position.
  Engine::Object::Destroy(leader);
  host.Step(2);  // nothing to follow any more
  EXPECT_EQ(follow->GetTransform()->Position(), (Vector3{11, 22, 33}));
}

TEST_F(OperationBehaviours, RescaleInputShrinksControlsOnNarrowUis) {
  struct Case {
    float width, scale;
  };
  // The scale is the UI width divided by 1067.123, held between 0.8 and 1. For example 960.4107
  // gives 0.9, while 600 would give 0.56 and is raised to 0.8.
  for (const Case c : {Case{1067.123f, 1}, Case{1500, 1}, Case{960.4107f, 0.9f}, Case{853.7f, 0.8f}, Case{600, 0.8f}}) {
    SCOPED_TRACE(c.width);
    UiOfSize(c.width, 600);
    auto* rescale = Add<Operation_RescaleInput>(GameObject::Create("Input"), [](auto&) {});
    host.Step();
    EXPECT_NEAR(rescale->GetTransform()->LocalScale().x, c.scale, 1e-4f);
    EXPECT_NEAR(rescale->GetTransform()->LocalScale().y, c.scale, 1e-4f);
    EXPECT_EQ(rescale->GetTransform()->LocalScale().z, 1);
  }
}

TEST_F(OperationBehaviours, FillScreenFitsTheCameraViewByTheLowestOrTheHeightScale) {
  Engine::Screen::SetResolution(1920, 1080);
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Engine::Camera>()->SetOrthographicSize(5);
  struct Case {
    const char* sprite;
    bool keepHeight, keepLowest;
    float offset;
    Vector3 scale;
  };
  // An orthographic size of 5 shows 10 units of height, and at 1920 by 1080 about 17.78 units of
  // width. The 100 by 50 card thus needs 17.78 / 100 = 0.178 across and 10 / 50 = 0.2 upwards, so
  // the width gives the lowest scale.
  const float sx = (10.0f / 1080 * 1920) / 100;  // about 0.178
  // When both switches are on, the lowest scale wins over the height scale. With neither on, the
  // scale becomes 1. The offset is added to the lowest scale after it has been chosen.
  const Case cases[] = {
      {"card", false, true, 0, {sx, sx, 1}},
      {"card", false, true, 0.5f, {sx + 0.5f, sx + 0.5f, 1}},
      {"card", true, false, 0, {0.2f, 0.2f, 1}},
      {"card", true, true, 0, {sx, sx, 1}},
      {"card", false, false, 0, {1, 1, 1}},
      {"nothing", false, true, 0, {1, 1, 1}},  // no size: nothing to fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sprite << c.keepHeight << c.keepLowest << c.offset);
    Engine::Sprite* sprite = MakeSprite(c.sprite);
    // Starting from 7 makes an expected scale of 1 meaningful: the component must have written it.
    sprite->GetTransform()->SetLocalScale({7, 7, 1});
    auto* fill = Add<Operation_ScaleToFillScreen>(sprite->GetGameObject(), [&](auto& f) {
      f.KeepHeightScale = c.keepHeight;
      f.KeepLowestScale = c.keepLowest;
      f.OffsetScaleOnLowest = c.offset;
    });
    host.Step();
    const Vector3 scale = fill->GetTransform()->LocalScale();
    EXPECT_NEAR(scale.x, c.scale.x, 1e-4f);
    EXPECT_NEAR(scale.y, c.scale.y, 1e-4f);
    EXPECT_EQ(scale.z, 1);
  }
  EXPECT_NEAR(sx, 0.178f, 1e-3f);
}

TEST_F(OperationBehaviours, SlicedRescaleStretchesPastTheUiAndResizesTheTouchArea) {
  UiOfSize(1000, 500);
  struct Case {
    bool rescaleX, rescaleY, collider;
    float width, height;
  };
  // A stretched side is the UI size plus 5, times 1.05: 1005 * 1.05 = 1055.25 across and 505 *
  // 1.05 = 530.25 upwards. A side that is not rescaled keeps the 40 or 30 set below.
  const Case cases[] = {
      {true, true, true, 1005 * 1.05f, 505 * 1.05f},
      {true, false, true, 1005 * 1.05f, 30},
      {false, true, false, 40, 505 * 1.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rescaleX << c.rescaleY << c.collider);
    GameObject* object = GameObject::Create("Sliced");
    auto* sliced = object->AddComponent<Engine::SlicedSprite>();
    sliced->SetSprite(atlas, "card");
    sliced->SetDimensions({40, 30});
    auto* area = object->AddComponent<Engine::UIHitArea>();
    area->SetSize({1, 1, 1});
    Add<Operation_SlicedSprite_Rescale>(object, [&](auto& r) {
      r.RescaleX = c.rescaleX;
      r.RescaleY = c.rescaleY;
      r.RescaleCollider = c.collider;
    });
    host.Step();
    EXPECT_NEAR(sliced->Dimensions().x, c.width, 1e-3f);
    EXPECT_NEAR(sliced->Dimensions().y, c.height, 1e-3f);
    // The touch area takes the sprite's final size on both axes, so with only x rescaled its
    // height still goes from 1 to 30. With the collider switch off it keeps its old size.
    if (c.collider) {
      EXPECT_NEAR(area->Size().x, c.width, 1e-3f);
      EXPECT_NEAR(area->Size().y, c.height, 1e-3f);
    } else {
      EXPECT_EQ(area->Size(), (Vector3{1, 1, 1}));
    }
  }
}

}  // namespace
