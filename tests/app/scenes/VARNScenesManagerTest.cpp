/*
 * Runs the scene transitions on the real managers object and checks what they show, what sound
 * they play and when their routines end. Begin starts a transition and zeroes the frame count,
 * RunTo and EndOf advance through Step, and the tests read positions, alphas and visibility from
 * the scene manager's handles between steps. A transition's visible motion and its routine are
 * timed apart, since several routines go on waiting after the picture is complete. Later
 * transitions in a test start from the state the earlier ones left, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/VARNScenesManager.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "game/content/SceneTransitions.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"

namespace {

using Engine::Color;
using Quenthal::SoundEffects;
using Quenthal::TransitionType;
using Quenthal::VARNScenesManager;

// Fine frames, so the end of each wait is seen within a few milliseconds.
constexpr float kFrame = 0.005f;
// Length passed to the transitions: 50 frames of 5 ms.
constexpr float kT = 0.25f;
// Two frames, or 10 ms. It is the tolerance on end times and also the margin added to RunTo so
// that a tween has surely reached its end value.
constexpr float kSlack = 2 * kFrame;

// The managers object as the first scene builds it: the scene manager with
// its content, and the audio manager with the shipped clip table.
class TransitionsTest : public ::testing::Test {
 protected:
  // The atlases are registered before the managers are built. One frame then runs, and the
  // recorder is cleared last so that OneShots reports only sounds a test caused.
  void SetUp() override {
    Quenthal::RegisterUIAtlases();
    managers = Quenthal::BuildVARNManagers();
    scenes = managers->GetComponent<VARNScenesManager>();
    ASSERT_NE(scenes, nullptr);
    host.Step();
    audio.Recorder()->Clear();
  }
  // The time scale is global and one test sets it to 0. Restoring it here works even when that
  // test stops early, so later tests do not stall.
  void TearDown() override { Engine::Time::SetTimeScale(1); }

  Engine::RoutineHandle Begin(TransitionType type, float t = kT) {
    // The routine runs up to its first wait inside StartRoutine, so tests can check the opening
    // state right after Begin, before any frame has passed.
    frames = 0;
    return scenes->StartRoutine(scenes->TypeToTransition(type, t));
  }
  // Runs frames until this much time has passed since Begin.
  void RunTo(float seconds) {
    while (frames * kFrame < seconds - kFrame / 2) Step();
  }
  // Runs frames until the routine ends; the time since Begin.
  float EndOf(const Engine::RoutineHandle& routine) {
    while (routine.IsRunning() && frames < 2000) Step();
    // Counts from the last time frames was zeroed, so time already spent in RunTo is included. A
    // routine that never ends stops at the 2000 frame cap and yields 10 s, which fails the timing
    // check instead of hanging the test.
    return frames * kFrame;
  }
  // Frames must be stepped through here once a transition has begun. Calling the host directly
  // would leave the count behind, and RunTo and EndOf would misjudge the time.
  void Step() {
    host.Step();
    ++frames;
  }

  Engine::Sprite* Overlay() const { return scenes->Overlay.Get(); }
  float LocalX(const Engine::Handle<Engine::GameObject>& o) const { return o->GetTransform()->LocalPosition().x; }
  float LocalY(const Engine::Handle<Engine::GameObject>& o) const { return o->GetTransform()->LocalPosition().y; }
  bool Shown(const Engine::Handle<Engine::GameObject>& o) const { return o->ActiveSelf(); }
  // Clip names in the order they were logged since the recorder was last cleared; other kinds of
  // audio command are left out.
  std::vector<std::string> OneShots() const {
    std::vector<std::string> out;
    for (const auto& c : audio.Recorder()->Log())
      if (c.kind == Engine::AudioCommand::Kind::OneShot) out.push_back(c.clip);
    return out;
  }
  // A copy of the alphas at the moment of the call, so it has to be called again after more frames
  // have run.
  std::vector<float> SpriteAlphas() const {
    std::vector<float> out;
    for (const auto& s : scenes->BackgroundElements) out.push_back(s->Alpha());
    return out;
  }
  std::vector<float> LabelAlphas() const {
    std::vector<float> out;
    for (const auto& l : scenes->BackgroundLabelsElements) out.push_back(l->Alpha());
    return out;
  }

  // Must stay ahead of audio, whose initializer uses the host's runtime; members are built in the
  // order they are declared.
  Engine::TestHost host{{.frameTime = kFrame}};
  Engine::AudioSystem& audio = Engine::AudioSystem::Install(host.GetRuntime());
  Engine::GameObject* managers = nullptr;
  VARNScenesManager* scenes = nullptr;
  int frames = 0;
};

TEST_F(TransitionsTest, FirstSceneGivesTheSceneManagerItsContentOpenAndClearInFrontOfThePopups) {
  EXPECT_EQ(VARNScenesManager::Instance(), scenes);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_EQ(Overlay()->GetColor(), Color::black().WithAlpha(0));
  // Fatal on purpose: the lines below dereference these handles.
  ASSERT_TRUE(scenes->CurtainTop && scenes->CurtainBottom && scenes->CurtainParticles);
  EXPECT_FLOAT_EQ(LocalY(scenes->CurtainTop), 500);
  EXPECT_FLOAT_EQ(LocalY(scenes->CurtainBottom), -500);
  EXPECT_FALSE(scenes->CurtainParticles->IsPlaying());
  ASSERT_TRUE(scenes->CurtainsLeftRightContainer && scenes->CurtainLeft && scenes->CurtainRight);
  EXPECT_FALSE(Shown(scenes->CurtainsLeftRightContainer));
  EXPECT_FLOAT_EQ(LocalX(scenes->CurtainLeft), -2500);
  EXPECT_FLOAT_EQ(LocalX(scenes->CurtainRight), 2500);
  ASSERT_TRUE(scenes->BackgroundContainer);
  EXPECT_FALSE(Shown(scenes->BackgroundContainer));
  EXPECT_FALSE(scenes->BackgroundElements.empty());
  EXPECT_FALSE(scenes->BackgroundLabelsElements.empty());
  for (const auto& s : scenes->BackgroundElements) EXPECT_TRUE(s);
  for (const auto& l : scenes->BackgroundLabelsElements) EXPECT_TRUE(l);
  // Nearer the UI camera (smaller z) than the nearest popup depth.
  const float popupsZ = managers->GetTransform()->Find(Quenthal::kUICamera)->Find(Quenthal::kPopupsParent)->Position().z;
  EXPECT_LT(Overlay()->GetTransform()->Position().z, popupsZ - 275);
  EXPECT_LT(scenes->BackgroundContainer->GetTransform()->Position().z, popupsZ - 275);
}

TEST_F(TransitionsTest, EachKindEndsWhenItsLookHasPlayed) {
  // Here end is the expected time in seconds from Begin to the end of the routine, and 0 means
  // that it ends without waiting for a frame.
  struct Case {
    TransitionType type;
    float end;
  };
  // With kT at 0.25 the fades end at 0.275 s, CurtainIn at 0.75 s and BackgroundIn at 0.375 s.
  // Count and the values cast from -1 and 40 must end at once, just as Skip does.
  const Case cases[] = {
      {TransitionType::Skip, 0},
      {TransitionType::Wait, kT},
      {TransitionType::BlackIn, kT * 1.1f},
      {TransitionType::BlackOut, kT * 1.1f},
      {TransitionType::WhiteIn, kT * 1.1f},
      {TransitionType::WhiteOut, kT * 1.1f},
      {TransitionType::CurtainIn, kT + 0.5f},
      {TransitionType::CurtainOut, kT},
      {TransitionType::LeftRightCurtainIn, kT * 1.1f},
      {TransitionType::LeftRightCurtainOut, kT},
      {TransitionType::BackgroundIn, kT * 1.5f},
      {TransitionType::BackgroundOut, kT},
      {TransitionType::Count, 0},
      {static_cast<TransitionType>(-1), 0},
      {static_cast<TransitionType>(40), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const Engine::RoutineHandle routine = Begin(c.type);
    if (c.end == 0) {
      EXPECT_FALSE(routine.IsRunning());  // ended inside the call
      continue;
    }
    EXPECT_NEAR(EndOf(routine), c.end, kSlack);
  }
}

TEST_F(TransitionsTest, FadesTintTheOverlayAndRunFromItsAlphaOnRealTime) {
  struct Case {
    TransitionType in, out;
    Color tint;
  };
  for (const Case& c : {Case{TransitionType::BlackIn, TransitionType::BlackOut, Color::black()},
                        Case{TransitionType::WhiteIn, TransitionType::WhiteOut, Color::white()}}) {
    SCOPED_TRACE(static_cast<int>(c.in));
    // An odd colour with a partial alpha shows that the tint replaces red, green and blue at once
    // while the fade carries on from the alpha it finds.
    Overlay()->SetColor(Color(0.2f, 0.7f, 0.3f, 0.4f));
    Begin(c.in);
    EXPECT_EQ(Overlay()->GetColor(), c.tint.WithAlpha(0.4f));
    RunTo(kT / 2);
    // Half way along in-out-sine is half way from 0.4 to 1.
    EXPECT_NEAR(Overlay()->Alpha(), 0.7f, 0.03f);
    RunTo(kT + kSlack);
    EXPECT_EQ(Overlay()->GetColor(), c.tint.WithAlpha(1));

    // The overlay is full at 0.25 s but the first routine runs to 0.275 s, so the fade out starts
    // while that routine is still waiting and must not be disturbed by it.
    const Engine::RoutineHandle out = Begin(c.out);
    RunTo(kT + kSlack);
    EXPECT_EQ(Overlay()->GetColor(), c.tint.WithAlpha(0));
    // Lets the routine finish so that it does not run on into the next colour's case.
    EndOf(out);
  }
}

TEST_F(TransitionsTest, AtTimeScaleZeroTheOverlayStillCoversButTheRoutineWaitsForGameTime) {
  Overlay()->SetAlpha(0);
  Engine::Time::SetTimeScale(0);
  const Engine::RoutineHandle routine = Begin(TransitionType::BlackIn);
  RunTo(kT + kSlack);
  EXPECT_FLOAT_EQ(Overlay()->Alpha(), 1);
  // Nearly two more seconds of frames at scale 0 bring the routine no closer to its end.
  RunTo(2);
  EXPECT_TRUE(routine.IsRunning());
  Engine::Time::SetTimeScale(1);
  // None of the frames so far counted towards the wait, so the full 0.275 s is measured from here.
  frames = 0;
  EXPECT_NEAR(EndOf(routine), kT * 1.1f, kSlack);
}

TEST_F(TransitionsTest, CurtainInClosesBothHalvesWithItsSoundThenPlaysTheParticles) {
  const Engine::RoutineHandle routine = Begin(TransitionType::CurtainIn);
  EXPECT_EQ(OneShots(), std::vector<std::string>{SoundEffects::SceneIn});
  RunTo(kT / 2);
  // Linear: half way from 500 to -6, and from -500 to 6.
  EXPECT_NEAR(LocalY(scenes->CurtainTop), 247, 3);
  EXPECT_NEAR(LocalY(scenes->CurtainBottom), -247, 3);
  EXPECT_FALSE(scenes->CurtainParticles->IsPlaying());
  RunTo(kT + kSlack);
  EXPECT_FLOAT_EQ(LocalY(scenes->CurtainTop), scenes->curtainTopOffset);
  EXPECT_FLOAT_EQ(LocalY(scenes->CurtainBottom), scenes->curtainBottomOffset);
  EXPECT_TRUE(scenes->CurtainParticles->IsPlaying());
  // The routine outlasts the closing by half a second, during which the particles play.
  EXPECT_NEAR(EndOf(routine), kT + 0.5f, kSlack);
  // Pins the offsets that the half-way figures above are worked out from.
  EXPECT_FLOAT_EQ(scenes->curtainTopOffset, -6);
  EXPECT_FLOAT_EQ(scenes->curtainBottomOffset, 6);

  // Drops the closing sound, so the next check sees the opening sound alone.
  audio.Recorder()->Clear();
  const Engine::RoutineHandle out = Begin(TransitionType::CurtainOut);
  EXPECT_EQ(OneShots(), std::vector<std::string>{SoundEffects::SceneOut});
  RunTo(kT + kSlack);
  EXPECT_FLOAT_EQ(LocalY(scenes->CurtainTop), 500);
  EXPECT_FLOAT_EQ(LocalY(scenes->CurtainBottom), -500);
  EXPECT_FALSE(out.IsRunning());
}

TEST_F(TransitionsTest, SideCurtainsShowTheirContainerMeetInTheMiddleAndPartBeforeItHides) {
  const Engine::RoutineHandle in = Begin(TransitionType::LeftRightCurtainIn);
  EXPECT_TRUE(Shown(scenes->CurtainsLeftRightContainer));
  RunTo(kT / 2);
  EXPECT_NEAR(LocalX(scenes->CurtainLeft), -1250, 20);
  EXPECT_NEAR(LocalX(scenes->CurtainRight), 1250, 20);
  RunTo(kT + kSlack);
  EXPECT_FLOAT_EQ(LocalX(scenes->CurtainLeft), 0);
  EXPECT_FLOAT_EQ(LocalX(scenes->CurtainRight), 0);
  EndOf(in);

  const Engine::RoutineHandle out = Begin(TransitionType::LeftRightCurtainOut);
  // Just before the end the container must still be shown; hiding it sooner would cut off the
  // curtains while they are parting.
  RunTo(kT - kSlack);
  EXPECT_TRUE(Shown(scenes->CurtainsLeftRightContainer));
  EXPECT_NEAR(EndOf(out), kT, kSlack);
  EXPECT_FLOAT_EQ(LocalX(scenes->CurtainLeft), -2500);
  EXPECT_FLOAT_EQ(LocalX(scenes->CurtainRight), 2500);
  EXPECT_FALSE(Shown(scenes->CurtainsLeftRightContainer));
}

TEST_F(TransitionsTest, BackgroundFadesPicturesAndLabelsApartAndKeepsTheLabelsColour) {
  const Color gold = Color::FromBytes(255, 200, 60, 255);
  // A colour other than white, so that a fade which overwrote the label's colour instead of just
  // its alpha would be noticed.
  scenes->BackgroundLabelsElements[0]->SetColor(gold);
  const Engine::RoutineHandle in = Begin(TransitionType::BackgroundIn);
  EXPECT_TRUE(Shown(scenes->BackgroundContainer));
  for (const auto& s : scenes->BackgroundElements) EXPECT_EQ(s->GetColor(), Color::white().WithAlpha(0));
  for (float a : LabelAlphas()) EXPECT_FLOAT_EQ(a, 0);
  // The pictures are full at 0.25 s while the labels need until 0.375 s.
  RunTo(kT + kSlack);
  for (float a : SpriteAlphas()) EXPECT_FLOAT_EQ(a, 1);
  for (float a : LabelAlphas()) EXPECT_LT(a, 1);
  RunTo(kT * 1.5f + kSlack);
  for (float a : LabelAlphas()) EXPECT_FLOAT_EQ(a, 1);
  EXPECT_EQ(scenes->BackgroundLabelsElements[0]->Color(), gold);
  EndOf(in);

  const Engine::RoutineHandle out = Begin(TransitionType::BackgroundOut);
  EXPECT_TRUE(Shown(scenes->BackgroundContainer));
  // On the way out the labels go first, by 0.125 s. The pictures take the whole 0.25 s, and the
  // container is hidden only after that.
  RunTo(kT * 0.5f + kSlack);
  for (float a : LabelAlphas()) EXPECT_FLOAT_EQ(a, 0);
  for (float a : SpriteAlphas()) EXPECT_GT(a, 0);
  EXPECT_TRUE(Shown(scenes->BackgroundContainer));
  EXPECT_NEAR(EndOf(out), kT, kSlack);
  for (float a : SpriteAlphas()) EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FALSE(Shown(scenes->BackgroundContainer));
  // The label keeps its gold at alpha 0, ready for the next fade in.
  EXPECT_EQ(scenes->BackgroundLabelsElements[0]->Color(), gold.WithAlpha(0));
}

TEST_F(TransitionsTest, BackgroundWithoutPicturesShowsNothingAndKeepsItsTiming) {
  scenes->BackgroundLabelsElements[0]->SetAlpha(0.3f);
  // An empty picture list alone turns the look off: the container stays hidden and the label stays
  // at 0.3, although the container and labels still exist.
  scenes->BackgroundElements.clear();
  EXPECT_NEAR(EndOf(Begin(TransitionType::BackgroundIn)), kT * 1.5f, kSlack);
  EXPECT_FALSE(Shown(scenes->BackgroundContainer));
  EXPECT_FLOAT_EQ(scenes->BackgroundLabelsElements[0]->Alpha(), 0.3f);
  scenes->SetAlphaOnBackgroundElements(1);
  EXPECT_FALSE(Shown(scenes->BackgroundContainer));
}

TEST_F(TransitionsTest, SetAlphaOnBackgroundElementsShowsThePicturesAndLeavesTheLabels) {
  scenes->BackgroundLabelsElements[0]->SetAlpha(0.3f);
  // Transparent red must come out as opaque white, so the pictures' whole colour is replaced and
  // not just their alpha.
  scenes->BackgroundElements[0]->SetColor(Color(1, 0, 0, 0));
  scenes->SetAlphaOnBackgroundElements(1);
  EXPECT_TRUE(Shown(scenes->BackgroundContainer));
  for (const auto& s : scenes->BackgroundElements) EXPECT_EQ(s->GetColor(), Color::white());
  EXPECT_FLOAT_EQ(scenes->BackgroundLabelsElements[0]->Alpha(), 0.3f);
}

TEST_F(TransitionsTest, ContentTheSceneLacksIsSkippedAndEachKindKeepsItsTiming) {
  Engine::GameObject::Destroy(scenes->CurtainTop.Get());
  Engine::GameObject::Destroy(scenes->CurtainParticles->GetGameObject());
  Engine::GameObject::Destroy(scenes->CurtainsLeftRightContainer.Get());  // with both side curtains
  Engine::GameObject::Destroy(Overlay()->GetGameObject());
  Engine::GameObject::Destroy(scenes->BackgroundContainer.Get());
  // A frame passes before the handles are checked; they then test false for the destroyed objects.
  host.Step();
  ASSERT_FALSE(scenes->CurtainTop || scenes->CurtainParticles || scenes->CurtainLeft || scenes->Overlay ||
               scenes->BackgroundContainer);

  const Engine::RoutineHandle in = Begin(TransitionType::CurtainIn);
  // The half second for the particles is waited out even though they are gone, so callers can rely
  // on the same length with or without the content.
  EXPECT_NEAR(EndOf(in), kT + 0.5f, kSlack);
  // The bottom half is still there and closes without its partner.
  EXPECT_FLOAT_EQ(LocalY(scenes->CurtainBottom), scenes->curtainBottomOffset);
  struct Case {
    TransitionType type;
    float end;
  };
  for (const Case& c : {Case{TransitionType::CurtainOut, kT}, Case{TransitionType::LeftRightCurtainIn, kT * 1.1f},
                        Case{TransitionType::LeftRightCurtainOut, kT}, Case{TransitionType::BlackIn, kT * 1.1f},
                        Case{TransitionType::WhiteOut, kT * 1.1f}, Case{TransitionType::BackgroundIn, kT * 1.5f},
                        Case{TransitionType::BackgroundOut, kT}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_NEAR(EndOf(Begin(c.type)), c.end, kSlack);
  }
  // Has no expectation after it: the call just has to return with the container gone.
  scenes->SetAlphaOnBackgroundElements(1);
}

}  // namespace
