// The director of a cutscene scene: when its timeline starts, when the skip
// button takes taps, when it leaves for the hub, and the hold ring.

#include <gtest/gtest.h>

#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/RadialSprite.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "screens/hub/OnDirectorFinished.h"
#include "state/SharedManager.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;

// Runs a cutscene's director frame by frame and checks when its timeline starts, when its button
// reacts and when the scene change to the hub begins. SetUp makes the managers once per test.
// Build then hangs a fresh cutscene in the scene and notes the time, and StepTo moves game time to
// a point counted from that note. The outcome is read from the scene manager's static flag and
// from its log lines. Tests that loop over cases must stop the scene change and destroy the
// cutscene before they build the next one.
constexpr float kFrame = 0.01f;
constexpr Engine::Vector3 kButtonAt{300, -200, 0};

// A cutscene's director over the first scene's managers (game state, scene
// change, audio), with its button, scale-in target and rings under a camera
// of one unit per pixel.
class OnDirectorFinishedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.host.SetFrameTime(kFrame);
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    Engine::GameObject::DontDestroyOnLoad(managers);
    shared = managers->AddComponent<SharedManager>();
    managers->AddComponent<VARNScenesManager>();
    audio = managers->AddComponent<VARNAudioManager>();
    audio->MusicAudioSource =
        Engine::GameObject::Create("Music", managers->GetTransform())->AddComponent<Engine::AudioSource>();
    audio->SFXVOSource =
        Engine::GameObject::Create("Voice", managers->GetTransform())->AddComponent<Engine::AudioSource>();
    // The managers get a frame of their own before a cutscene exists. The menu clip is set only
    // after that frame.
    scene.host.Step();
    audio->MusicMenu = Engine::AudioClip::Create("menu", 60);
  }
  void TearDown() override {
    // A test may end while a scene change is running, and the time scale and run-wide state
    // outlive the fixture, so all three are put back for the next test.
    if (auto* scenes = VARNScenesManager::Instance()) scenes->StopChangingScenes();
    Engine::Time::SetTimeScale(1);
    Engine::RunWideState::Reset();
  }

  // Builds the cutscene as a scene builder does; it starts with the next step.
  OnDirectorFinished* Build(double length) {
    // The scope stays open until the return. The director therefore finds its fields set when it
    // hides the button, although they are assigned after AddComponent.
    Engine::Runtime::BuildScope build(scene.host.GetRuntime());
    Engine::GameObject* root = Engine::GameObject::Create("Cutscene");
    timeline = root->AddComponent<Engine::PlayableDirector>();
    timeline->SetAsset(Engine::TimelineAsset::Create("Cut", length));
    button = scene.MakeButton("Skip", kButtonAt, {10, 10}, root->GetTransform());
    target = Engine::GameObject::Create("Target", button->GetTransform())->GetTransform();
    track = Engine::GameObject::Create("Track", target)->AddComponent<RadialSprite>();
    ring = Engine::GameObject::Create("Ring", target)->AddComponent<RadialSprite>();
    ring->SetVisibleAmount(0);
    auto* d = root->AddComponent<OnDirectorFinished>();
    d->playableDirector = timeline;
    d->buttonSkipCutscene = button;
    d->buttonSkipTweenTarget = target;
    d->spriteRadialSkipProgressBackground = track;
    d->spriteRadialSkipProgress = ring;
    started = Engine::Time::CurrentTime();
    return d;
  }
  // Seconds of game time since the cutscene was built.
  float Since() const { return Engine::Time::CurrentTime() - started; }
  // The half frame absorbs rounding in the summed time: for 2.05 the loop ends at the first frame
  // past 2.045, not one frame late if the sum comes to 2.0499. A time already passed runs no
  // frame.
  void StepTo(float seconds) {
    while (Since() < seconds - kFrame / 2) scene.host.Step();
  }
  void TapButton() { scene.script->Tap(0, Engine::Testing::UITestScene::ScreenOf(kButtonAt.x, kButtonAt.y)); }
  // The changes to the hub the scene manager has taken on.
  size_t HubLoads() const {
    // Counting log lines shows a second accepted change, which the flag alone would hide. Clearing
    // the log starts the count again.
    size_t count = 0;
    for (const auto& line : log.Lines())
      if (line.message.starts_with("Scene change: from ") && line.message.ends_with(" to Main_Scene")) ++count;
    return count;
  }
  bool Leaving() const { return VARNScenesManager::IsWhileChangingScene; }

  Engine::Testing::UITestScene scene;
  Testing::LogCapture log;
  SharedManager* shared = nullptr;
  VARNAudioManager* audio = nullptr;
  // Build replaces these pointers for each cutscene. Once its root is destroyed they must not be
  // used until the next Build.
  Engine::PlayableDirector* timeline = nullptr;
  Engine::UIItem* button = nullptr;
  Engine::Transform* target = nullptr;
  RadialSprite* track = nullptr;
  RadialSprite* ring = nullptr;
  float started = 0;
};

TEST_F(OnDirectorFinishedTest, TheTimelineStartsAfterTwoSecondsAndTheSkipButtonTakesTapsOnceScaledIn) {
  // These flags and the halved time scale are set beforehand so that the first frame's resets can
  // be seen. The special event flag has to survive that frame.
  shared->IsEnteringMenuFromPVP = shared->IsEnteringMenuFromColosseum = true;
  shared->IsEnteringMenuFromSpecialGameEvent = true;
  Engine::Time::SetTimeScale(0.5f);
  Build(30);
  // Hidden at once, before its first frame.
  EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(button->Enabled());
  EXPECT_FALSE(track->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(ring->GetGameObject()->ActiveSelf());
  EXPECT_EQ(target->LocalScale().x, 0);
  scene.host.Step();
  EXPECT_EQ(Engine::Time::TimeScale(), 1);
  EXPECT_FALSE(shared->IsEnteringMenuFromPVP || shared->IsEnteringMenuFromColosseum);
  EXPECT_TRUE(shared->IsEnteringMenuFromSpecialGameEvent);
  EXPECT_EQ(audio->MusicAudioSource->Clip(), audio->MusicMenu);

  // The checks at 1.95 and 2.05 stand five frames either side of the two-second start.
  StepTo(1.95f);
  EXPECT_EQ(timeline->State(), Engine::PlayState::Stopped);
  const float musicLevel = audio->MusicAudioSource->Volume();
  StepTo(2.05f);
  EXPECT_EQ(timeline->State(), Engine::PlayState::Playing);
  StepTo(3.05f);
  EXPECT_FLOAT_EQ(audio->MusicAudioSource->Volume(), 0.15f * audio->SFXVOSource->Volume()) << "ducked for the voice";
  EXPECT_LT(audio->MusicAudioSource->Volume(), musicLevel);
  ASSERT_TRUE(button->GetGameObject()->ActiveSelf());
  EXPECT_LT(target->LocalScale().x, 1);

  // Visible but still scaling in: a tap does nothing.
  TapButton();
  // The tap is played while these frames run, so an early skip would show by 3.3.
  StepTo(3.3f);
  EXPECT_FALSE(Leaving());
  StepTo(3.45f);
  EXPECT_FLOAT_EQ(target->LocalScale().x, 1);
  EXPECT_TRUE(button->Enabled());
  TapButton();
  scene.host.Step(2);
  EXPECT_TRUE(Leaving());
  EXPECT_EQ(HubLoads(), 1u);
  // A skip pauses the timeline where it is, so the state is Paused and not Stopped.
  EXPECT_EQ(timeline->State(), Engine::PlayState::Paused);
}

TEST_F(OnDirectorFinishedTest, ADisabledDirectorNoLongerSkipsOnAClick) {
  OnDirectorFinished* d = Build(30);
  StepTo(3.5f);
  ASSERT_TRUE(button->Enabled());
  // SimulateClick acts without a frame in between, so the disabled director must ignore the click
  // at once and react again as soon as it is enabled. The 30-second timeline cannot end by itself
  // here.
  d->SetEnabled(false);
  button->SimulateClick();
  EXPECT_FALSE(Leaving());
  d->SetEnabled(true);
  button->SimulateClick();
  EXPECT_TRUE(Leaving());
}

TEST_F(OnDirectorFinishedTest, TheEndLeavesForTheHubASecondAfterTheTimelineWithTheMusicBack) {
  struct Case {
    double length;
    float leavesAt;
  };
  // The leaving time is the two-second wait, the length and one more second: 2 + 0 + 1 = 3 and 2 +
  // 1.5 + 1 = 4.5.
  for (const Case c : {Case{0, 3}, Case{1.5, 4.5}}) {
    SCOPED_TRACE(c.length);
    log.Clear();
    Build(c.length);
    StepTo(1.9f);
    const float level = audio->MusicAudioSource->Volume();
    // A timeline of length 0 has no playing stretch to look at. The one of 1.5 plays from 2 to
    // 3.5, so 3.2 falls inside it.
    if (c.length > 1) {
      StepTo(3.2f);
      EXPECT_LT(audio->MusicAudioSource->Volume(), level) << "ducked while the timeline plays";
    }
    StepTo(c.leavesAt - 0.05f);
    EXPECT_FALSE(Leaving());
    StepTo(c.leavesAt + 0.02f);
    EXPECT_EQ(HubLoads(), 1u);
    EXPECT_FLOAT_EQ(audio->MusicAudioSource->Volume(), level) << "the voice stopped and the music came back";
    // Without this the flag would still be set when the next case expects not to be leaving. The
    // timeline sits on the cutscene's root, so destroying its object removes everything Build
    // made.
    VARNScenesManager::Instance()->StopChangingScenes();
    Engine::GameObject::Destroy(timeline->GetGameObject());
    scene.host.Step();
  }
}

TEST_F(OnDirectorFinishedTest, ASkipAfterTheEndButBeforeTheLastSecondLoadsTheHubOnce) {
  OnDirectorFinished* d = Build(1);
  // The timeline runs from 2 to 3 and the hub would follow at 4, so 3.5 lies in between. Stepping
  // on to 5 passes the moment of the second load.
  StepTo(3.5f);
  ASSERT_FALSE(Leaving());
  d->SkipCutscene();
  EXPECT_TRUE(Leaving());
  // The end routine is stopped; the scene manager would drop its load anyway.
  StepTo(5);
  EXPECT_EQ(HubLoads(), 1u);
}

TEST_F(OnDirectorFinishedTest, TheHoldRingFillsOverWhatIsLeftOfTheHoldAndThenSkips) {
  struct Case {
    float needed;
    float from;
    float seconds;  // T - p, not T x (1 - p)
  };
  // No hold needed, or a ring already past it: the skip comes at once.
  for (const Case c : {Case{3, 0, 3}, Case{3, 0.5f, 2.5f}, Case{5, 0.5f, 4.5f}, Case{0, 0, 0}, Case{0.5f, 0.8f, 0}}) {
    SCOPED_TRACE(testing::Message() << c.needed << " from " << c.from);
    log.Clear();
    OnDirectorFinished* d = Build(60);
    d->timeNeededToSkipCutscene = c.needed;
    StepTo(3.5f);
    ring->SetVisibleAmount(c.from);
    d->OnDownSkip();
    EXPECT_TRUE(d->isSkipHeld);
    // No frame runs between the press and this reading, so the expected seconds count from the
    // press itself.
    const float pressed = Since();
    if (c.seconds > 0) {
      StepTo(pressed + c.seconds - 0.05f);
      EXPECT_LT(ring->VisibleAmount(), 1);
      EXPECT_FALSE(Leaving());
    }
    StepTo(pressed + c.seconds + 0.02f);
    EXPECT_EQ(HubLoads(), 1u);
    VARNScenesManager::Instance()->StopChangingScenes();
    Engine::GameObject::Destroy(timeline->GetGameObject());
    scene.host.Step();
  }
}

TEST_F(OnDirectorFinishedTest, TheRingStopsFillingWhenTheDirectorGoes) {
  OnDirectorFinished* d = Build(60);
  StepTo(3.5f);
  d->OnDownSkip();
  StepTo(4);
  ASSERT_TRUE(Engine::Tweens::IsTweening(OnDirectorFinished::HoldTweenId));
  // Only the component is destroyed. The ring stays in the scene, so the tween does not end merely
  // because its target has gone.
  Engine::Object::Destroy(d);
  scene.host.Step();
  scene.host.Step();
  EXPECT_FALSE(Engine::Tweens::IsTweening(OnDirectorFinished::HoldTweenId));
  StepTo(8);
  EXPECT_FALSE(Leaving());
}

TEST_F(OnDirectorFinishedTest, LettingGoEmptiesTheRingInAFewFramesAndAHeldPressCountsOnlyWhileHeld) {
  OnDirectorFinished* d = Build(60);
  StepTo(3.5f);
  d->OnDownSkip();
  StepTo(4.5f);
  const float held = ring->VisibleAmount();
  EXPECT_GT(held, 0);
  d->SkipCheck();
  // A second of holding has added nothing to this counter. One call of SkipCheck adds one frame,
  // 0.01.
  EXPECT_FLOAT_EQ(d->timeSkipPressed, kFrame);
  d->OnReleaseSkip();
  EXPECT_FALSE(d->isSkipHeld);
  EXPECT_EQ(d->timeSkipPressed, 0);
  d->SkipCheck();
  EXPECT_EQ(d->timeSkipPressed, 0);
  // The ring still shows something 0.13 seconds after the release and is empty by 0.16.
  StepTo(4.5f + 0.13f);
  EXPECT_GT(ring->VisibleAmount(), 0);
  EXPECT_LT(ring->VisibleAmount(), held);
  StepTo(4.5f + 0.16f);
  EXPECT_EQ(ring->VisibleAmount(), 0);
  StepTo(8);
  EXPECT_FALSE(Leaving()) << "the released hold never completes";

  // A press while skipping is switched off neither fills nor counts.
  d->isSkipClicked = true;
  d->OnDownSkip();
  EXPECT_FALSE(d->isSkipHeld);
  StepTo(12);
  EXPECT_EQ(ring->VisibleAmount(), 0);
  EXPECT_FALSE(Leaving());
}

}  // namespace
