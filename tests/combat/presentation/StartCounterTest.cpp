// The fight's countdown: the start state every activation restores, the
// timeline's times (letters in and out, the lightning's sound, the
// callback), what a re-activation stops and what it lets run on, the stored
// callback, and the camera shake's levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "combat/presentation/StartCounterController.h"
#include "combat/records/SoundEffects.h"
#include "engine/animation/SpriteAnimationClip.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "tests/combat/skills/SkillSounds.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;
using Letter = StartCounterController::Letter;

// Plays a StartCounterController frame by frame and compares what its parts show with the time
// since the Show. The fixture builds the countdown inactive; Start() activates it, calls Show and
// stores the clock in shownAt, from which Elapsed() and When() measure. Activation has to come
// before the Show, since it puts the parts in their start state while the Show sets the timeline
// going. The per-letter arrays run in the order F, I, G, H, T, so one index means the same letter
// in positions, sprites and times. Tweens and the stored callback can outlive a deactivation,
// which the later tests rely on.
constexpr float kFrame = 0.01f;
constexpr const char* kArt = "CountdownTest";
// The five positions all differ, so two letters swapped by the countdown would show up in the
// checks.
constexpr std::array<float, 5> kRestX{-240, -130, -20, 100, 230};
constexpr float kLetterY = 12, kLetterZ = -0.5f;
const Engine::Color kLetterStart{1, 0.5f, 0.1f, 1};
// Green and blue start below 1 so that the timeline test can see the moment the glow turns white;
// red is 1 from the start and tells nothing.
const Engine::Color kBlurStart{1, 0.8f, 0.4f, 1};
const Engine::Color kVignette{0.1f, 0.05f, 0.2f, 1};

// A countdown with every part, its letters resting at kRestX; inactive,
// as the fight scene holds it.
class StartCounter : public ::testing::Test {
 protected:
  StartCounter() {
    host.SetFrameTime(kFrame);
    auto art = std::make_shared<Engine::SpriteCollection>(kArt);
    for (const char* name : {"lightning1", "lightning2", "lightning3", "lightning4"})
      art->Add(Engine::SpriteDefinition::Centered(name, 100, 50));
    // The collection has to be registered before the lightning sprite looks it up by name further
    // down.
    Engine::SpriteCollection::Register(art);

    Engine::Runtime::BuildScope scope(host.GetRuntime());
    root = Engine::GameObject::Create("StartCounter");
    // The root is switched off before the component is added, so the first activation comes from a
    // test, when all the fields are filled in.
    root->SetActive(false);
    counter = root->AddComponent<StartCounterController>();
    counter->colorLetterStart = kLetterStart;
    counter->colorLetterBlurStart = kBlurStart;
    counter->colorVignette = kVignette;
    using C = StartCounterController;
    // Pointers to members let one loop fill the controller's separately named fields; their order
    // has to match kRestX.
    const std::array<Engine::Handle<Engine::Sprite> C::*, 5> letters{&C::spriteLetterF, &C::spriteLetterI,
                                                                     &C::spriteLetterG, &C::spriteLetterH,
                                                                     &C::spriteLetterT};
    const std::array<Engine::Handle<Engine::Sprite> C::*, 5> glows{
        &C::spriteLetterBlurredF, &C::spriteLetterBlurredI, &C::spriteLetterBlurredG, &C::spriteLetterBlurredH,
        &C::spriteLetterBlurredT};
    const std::array<Engine::Handle<Engine::ParticleSystem> C::*, 10> sparks{
        &C::psSparksUpF, &C::psSparksDownF, &C::psSparksUpI, &C::psSparksDownI, &C::psSparksUpG,
        &C::psSparksDownG, &C::psSparksUpH, &C::psSparksDownH, &C::psSparksUpT, &C::psSparksDownT};
    for (size_t i = 0; i < 5; ++i) {
      counter->*letters[i] = Child<Engine::Sprite>("Letter", {kRestX[i], kLetterY, kLetterZ});
      counter->*glows[i] = Child<Engine::Sprite>("Glow", {kRestX[i], kLetterY, 1});
      // Each letter owns two neighbouring entries, up then down: G, at index 2, gets entries 4 and
      // 5.
      counter->*sparks[2 * i] = Particles("SparksUp");
      counter->*sparks[2 * i + 1] = Particles("SparksDown");
    }
    counter->spriteLettersBlurred = Child<Engine::Sprite>("LettersBlurred", {0, 0, 2});
    counter->spriteBackgroundVignette = Child<Engine::SlicedSprite>("Vignette", {0, 0, 3});
    Engine::Sprite* lightning = Child<Engine::Sprite>("Lightnings", {0, 0, 2});
    lightning->SetSprite(Engine::SpriteCollection::Get(kArt), "lightning1");
    counter->spriteLightnings = lightning;
    auto* animator = lightning->GetGameObject()->AddComponent<Engine::SpriteAnimator>();
    // Without automatic play, the animator's IsPlaying() turns true only when the countdown starts
    // it, which is how the tests time the lightning.
    animator->SetPlayAutomatically(false);
    // Four frames at 20 a second make one pass of 0.2 s.
    animator->AddClip(Engine::SpriteAnimationClip::FromSprites(
        "Lightnings", {"lightning1", "lightning2", "lightning3", "lightning4"}, 20));
    counter->spriteAnimatorLightnings = animator;
    counter->psGlow = Particles("Glow");
    counter->psFinishSparks = Particles("FinishSparks");
  }
  ~StartCounter() override {
    // The step lets the destruction go through before the collection used by the lightning sprite
    // is unregistered. The run-wide state is reset last so that nothing carries over into the next
    // test.
    Engine::Object::Destroy(root);
    host.Step();
    Engine::SpriteCollection::Unregister(kArt);
    Engine::RunWideState::Reset();
  }

  template <class T>
  T* Child(const char* name, Engine::Vector3 at) {
    Engine::GameObject* object = Engine::GameObject::Create(name, root->GetTransform());
    object->GetTransform()->SetLocalPosition(at);
    return object->AddComponent<T>();
  }
  Engine::ParticleSystem* Particles(const char* name) {
    auto* particles = Child<Engine::ParticleSystem>(name, {0, 0, 0});
    // With play on awake and looping both off, a playing system means that the countdown started
    // it.
    particles->SetPlayOnAwake(false);
    particles->SetLoop(false);
    return particles;
  }

  Engine::Sprite* LetterSprite(Letter l) const {
    const std::array<Engine::Sprite*, 5> all{counter->spriteLetterF.Get(), counter->spriteLetterI.Get(),
                                             counter->spriteLetterG.Get(), counter->spriteLetterH.Get(),
                                             counter->spriteLetterT.Get()};
    // The enum value is the index, so this list has to keep the order in which Letter declares its
    // values.
    return all[static_cast<size_t>(l)];
  }
  Engine::Sprite* Glow(Letter l) const {
    const std::array<Engine::Sprite*, 5> all{counter->spriteLetterBlurredF.Get(), counter->spriteLetterBlurredI.Get(),
                                             counter->spriteLetterBlurredG.Get(), counter->spriteLetterBlurredH.Get(),
                                             counter->spriteLetterBlurredT.Get()};
    return all[static_cast<size_t>(l)];
  }
  float X(Letter l) const { return LetterSprite(l)->GetTransform()->LocalPosition().x; }

  // Activates the countdown and shows it; the clock restarts at the Show.
  void Start(std::function<void()> onComplete) {
    // Activating first resets the parts; a null callback is passed on as it is, which the
    // stored-callback test uses.
    root->SetActive(true);
    counter->Show(std::move(onComplete));
    shownAt = Engine::Time::CurrentTime();
  }
  float Elapsed() const { return Engine::Time::CurrentTime() - shownAt; }
  // Steps until the condition holds; the time from the Show, or -1.
  float When(const std::function<bool()>& condition, float limit = 3) {
    while (!condition() && Elapsed() < limit) host.Step();
    // The condition is asked once more after the loop, so one that comes true on the very last
    // step still returns its time. The time is that of the first frame on which it held, up to one
    // frame late.
    return condition() ? Elapsed() : -1;
  }

  Engine::TestHost host{{.frameTime = kFrame}};
  Engine::GameObject* root = nullptr;
  StartCounterController* counter = nullptr;
  float shownAt = 0;
};

constexpr std::array<Letter, 5> kLetters{Letter::F, Letter::I, Letter::G, Letter::H, Letter::T};

TEST_F(StartCounter, EveryActivationPutsThePartsInTheirStartState) {
  // The second pass starts from what a finished countdown leaves behind, which shows that
  // activation restores the state and does not merely find it untouched.
  for (int activation = 0; activation < 2; ++activation) {
    SCOPED_TRACE(activation == 0 ? "first activation" : "after a played countdown");
    root->SetActive(true);
    const std::array<float, 5> scales{1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
    for (size_t i = 0; i < 5; ++i) {
      Engine::Transform* t = LetterSprite(kLetters[i])->GetTransform();
      // Only x is moved to the common start; y and z keep what the scene gave the letter.
      EXPECT_EQ(t->LocalPosition().x, StartCounterController::LetterStartX);
      EXPECT_EQ(t->LocalPosition().y, kLetterY);
      EXPECT_EQ(t->LocalPosition().z, kLetterZ);
      EXPECT_FLOAT_EQ(t->LocalScale().x, scales[i]);
      EXPECT_FLOAT_EQ(t->LocalScale().y, scales[i]);
      EXPECT_EQ(LetterSprite(kLetters[i])->GetColor(), kLetterStart);
      EXPECT_EQ(Glow(kLetters[i])->GetColor(), kBlurStart);
    }
    // Where the letters come to rest is what the scene put them at.
    EXPECT_EQ(counter->endPosXLetterF, kRestX[0]);
    // On the second pass the letters stand 80 to the right of their rest. Reading the rest from
    // the current position again would give T 310 instead of 230.
    EXPECT_EQ(counter->endPosXLetterT, kRestX[4]);
    EXPECT_EQ(counter->spriteBackgroundVignette->GetColor(), kVignette.WithAlpha(0));
    EXPECT_EQ(counter->spriteLightnings->GetColor(), Engine::Color::white().WithAlpha(0));
    const Engine::Vector3 wordScale = counter->spriteLettersBlurred->GetTransform()->LocalScale();
    // The blurred word starts with no width and full height; at the end of the timeline it is the
    // height that is 0.
    EXPECT_EQ(wordScale.x, 0);
    EXPECT_EQ(wordScale.y, 1);
    EXPECT_EQ(wordScale.z, 1);
    EXPECT_EQ(counter->spriteLettersBlurred->GetColor(), Engine::Color::white().WithAlpha(0));

    counter->Show(nullptr);
    // Two seconds pass the end of the last exit, F's at 1.73 s.
    host.StepSeconds(2);
    // F has to stand at -240 + 80 = -160 here, or the second pass would begin from a state that
    // proves nothing.
    ASSERT_NEAR(X(Letter::F), kRestX[0] + 80, 0.01f) << "the played countdown leaves its letters out";
    root->SetActive(false);
  }
}

TEST_F(StartCounter, TheTimelineBringsTheLettersInAndOutAndCallsBackOnceAtItsEnd) {
  int calls = 0;
  float calledAt = -1;
  Testing::SkillSounds sounds(host, {SoundEffects::VOC_Fight});
  Start([&] {
    // Only the first call's time is kept, while the count goes on, so a second call fails the
    // count without blurring the time.
    if (++calls == 1) calledAt = Elapsed();
  });
  // -1 marks a moment not seen yet; each slot is written once, on the first frame that shows it.
  std::array<float, 5> arrived{-1, -1, -1, -1, -1}, left{-1, -1, -1, -1, -1}, exitEnded{-1, -1, -1, -1, -1};
  float voiceAt = -1, lightningAt = -1;
  // The loop runs well past the last exit, so a late second callback or voice would still be
  // counted.
  while (Elapsed() < 2.5f) {
    host.Step();
    for (size_t i = 0; i < 5; ++i) {
      Engine::Sprite* glow = Glow(kLetters[i]);
      // The glow starts fading with the arrival, before the letter moves.
      if (arrived[i] < 0 && Engine::Tweens::IsTweening(glow)) {
        arrived[i] = Elapsed();
        EXPECT_EQ(X(kLetters[i]), StartCounterController::LetterStartX);
      }
      // The exit turns the glow white at once.
      if (left[i] < 0 && glow->GetColor().g == 1 && glow->GetColor().b == 1) left[i] = Elapsed();
      // The exit sequence is the letter's last tween.
      if (left[i] >= 0 && exitEnded[i] < 0 && !Engine::Tweens::IsTweening(LetterSprite(kLetters[i])->GetTransform())) {
        // A letter's transform has no tween before its arrival either, so the end of the exit
        // counts only once the exit has been seen to begin.
        exitEnded[i] = Elapsed();
        EXPECT_FLOAT_EQ(X(kLetters[i]), kRestX[i] + 80) << "it drifts 80 to the right";
      }
    }
    if (voiceAt < 0 && sounds.Played(SoundEffects::VOC_Fight) > 0) voiceAt = Elapsed();
    if (lightningAt < 0 && counter->spriteAnimatorLightnings->IsPlaying()) lightningAt = Elapsed();
  }
  // What a step starts comes within the frame after its time; what a
  // step's own tweens end, within two (they start counting the frame after
  // the step).
  constexpr float kNear = 1.5f * kFrame, kNearEnd = 2.5f * kFrame;
  const std::array<float, 5> arrivals{0, 0.05f, 0.10f, 0.15f, 0.20f};
  // The letters leave in reverse: T, the last to arrive, goes first, and F follows 0.08 s later.
  const std::array<float, 5> exits{0.98f, 0.96f, 0.94f, 0.92f, 0.90f};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(arrived[i], arrivals[i], kNear);
    EXPECT_NEAR(left[i], exits[i], kNear);
    // Each exit lasts 0.75 s, so T is done at 0.90 + 0.75 = 1.65 s and F at 0.98 + 0.75 = 1.73 s.
    EXPECT_NEAR(exitEnded[i], exits[i] + 0.75f, kNearEnd);
  }
  EXPECT_NEAR(exitEnded[4], 1.65f, kNearEnd) << "T's exit";
  EXPECT_NEAR(exitEnded[0], 1.73f, kNearEnd) << "F's exit";
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(calledAt, StartCounterController::Duration, kNearEnd);
  EXPECT_LT(calledAt, exitEnded[4]) << "the fight starts with the letters still in flight";
  EXPECT_EQ(sounds.Played(SoundEffects::VOC_Fight), 1);
  EXPECT_NEAR(voiceAt, 0.40f, kNear);
  EXPECT_NEAR(lightningAt, 0.40f, kNear);
  // Everything has faded and the lightning's frames have stopped.
  EXPECT_EQ(counter->spriteLightnings->Alpha(), 0);
  EXPECT_FALSE(counter->spriteAnimatorLightnings->IsPlaying());
  EXPECT_EQ(counter->spriteBackgroundVignette->Alpha(), 0);
  EXPECT_EQ(counter->spriteLettersBlurred->Alpha(), 0);
  EXPECT_EQ(counter->spriteLettersBlurred->GetTransform()->LocalScale().y, 0);
  EXPECT_EQ(LetterSprite(Letter::H)->Alpha(), 0);
  // The exit also shrinks a letter to half its size while it fades, so activation has scale and
  // colour to restore as well as position.
  EXPECT_FLOAT_EQ(LetterSprite(Letter::H)->GetTransform()->LocalScale().x, 0.5f);
}

// The word's middle: the letters in place and white, the vignette dark,
// the lightning lit through its frames, the sparks and the glow playing.
TEST_F(StartCounter, InTheMiddleTheWordStandsLitUnderItsLightning) {
  Start(nullptr);
  // When() returns -1 if the glow never plays within its limit, so anything above that means it
  // started.
  EXPECT_GT(When([&] { return counter->psGlow->IsPlaying(); }), -1);
  EXPECT_FALSE(counter->psSparksUpF->IsPlaying()) << "a letter's sparks wait for it to move";
  // T arrives at 0.20 s and its sparks follow 0.05 s later. This works as a second wait because
  // the glow has started before then; otherwise the measured time would come out too late.
  EXPECT_NEAR(When([&] { return counter->psSparksDownT->IsPlaying(); }), 0.25f, 2.5f * kFrame);
  std::array<bool, 4> framesSeen{};
  // At 0.8 s the first exit, T's at 0.90 s, has not begun, while the lightning started at 0.40 s
  // has had time for a whole 0.2 s pass.
  while (Elapsed() < 0.8f) {
    host.Step();
    const std::string name = counter->spriteLightnings->SpriteName();
    // "lightning" has nine characters, so the digit sits at index 9: '1' marks slot 0 and '4' slot
    // 3. The length check keeps other names from indexing outside the array.
    if (name.size() == 10 && name.starts_with("lightning")) framesSeen[static_cast<size_t>(name[9] - '1')] = true;
  }
  EXPECT_TRUE(std::all_of(framesSeen.begin(), framesSeen.end(), [](bool seen) { return seen; }))
      << "the lightning shows every frame";
  EXPECT_TRUE(counter->psFinishSparks->IsPlaying());
  EXPECT_FLOAT_EQ(counter->spriteLightnings->Alpha(), 1);
  EXPECT_FLOAT_EQ(counter->spriteBackgroundVignette->Alpha(), 1);
  EXPECT_GT(counter->spriteLettersBlurred->Alpha(), 0.9f);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(X(kLetters[i]), kRestX[i]);
    const Engine::Color c = LetterSprite(kLetters[i])->GetColor();
    // If the smallest of the four channels is 1, no channel lies below it, so one comparison
    // covers colour and opacity.
    EXPECT_FLOAT_EQ(std::min({c.r, c.g, c.b, c.a}), 1) << "white";
    EXPECT_FLOAT_EQ(LetterSprite(kLetters[i])->GetTransform()->LocalScale().x, 1);
  }
}

TEST_F(StartCounter, ReactivationStopsOnlyTheMasterTimeline) {
  int calls = 0;
  Start([&] { ++calls; });
  // T is still growing into place and the lightning is coming up.
  host.StepSeconds(0.5);
  // The test means something only while a letter tween is alive at the moment of re-activation;
  // T's arrival, begun at 0.20 s, provides it.
  ASSERT_TRUE(Engine::Tweens::IsTweening(StartCounterController::LetterShowId));
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_FALSE(Engine::Tweens::IsTweening(StartCounterController::FightAnimationId));
  EXPECT_TRUE(Engine::Tweens::IsTweening(StartCounterController::LetterShowId));
  Engine::Transform* t = LetterSprite(Letter::T)->GetTransform();
  // No frame has passed yet, so these are the start values just written by the activation; the
  // surviving tweens overwrite them from the next steps on.
  EXPECT_FLOAT_EQ(t->LocalScale().x, 2);
  EXPECT_EQ(counter->spriteLightnings->Alpha(), 0);
  host.Step(2);
  // The tween goes on from its own progress and not from the restored scale of 2, so two frames
  // are enough to bring T below 1.5.
  EXPECT_LT(t->LocalScale().x, 1.5f) << "T's arrival runs on";
  EXPECT_GT(counter->spriteLightnings->Alpha(), 0) << "the lightning's flash runs on";
  host.StepSeconds(3);
  // With the timeline alive T would have begun its exit at 0.90 s. Stopped before that, the letter
  // finishes its arrival and stays at full size.
  EXPECT_FLOAT_EQ(t->LocalScale().x, 1) << "no exit without the timeline";
  // The callback belongs to the stopped timeline, and re-activation alone, without a Show, does
  // not start another.
  EXPECT_EQ(calls, 0);
}

TEST_F(StartCounter, AShowWithoutACallbackKeepsTheOneStored) {
  int calls = 0;
  Start([&] { ++calls; });
  host.StepSeconds(1.5);
  ASSERT_EQ(calls, 1);
  root->SetActive(false);
  // Null leaves the stored callback in place, so a caller who wants a silent second countdown has
  // to pass an empty function of its own.
  Start(nullptr);
  host.StepSeconds(1.5);
  EXPECT_EQ(calls, 2) << "the stored callback comes again";
}

TEST_F(StartCounter, ACountdownDestroyedWhilePlayingNeverCallsBack) {
  int calls = 0;
  Start([&] { ++calls; });
  // One second is after the first exits begin but before the callback is due, so the destruction
  // has to take the pending call with it.
  host.StepSeconds(1);
  Engine::Object::Destroy(root);
  host.StepSeconds(1);
  EXPECT_EQ(calls, 0);
  // The destructor destroys root, so it needs a live object here in place of the one already gone.
  root = Engine::GameObject::Create("Gone");
}

// Each level shakes the camera by rotation and position for its time and no
// further than its strength, then puts it back where it stood.
TEST_F(StartCounter, TheCameraShakesByLevelAndEndsWhereItStood) {
  struct Case {
    int32_t level;
    float seconds, position, rotation;
  };
  // Levels 1 and 7 expect the same short, weak shake: a level outside 2 to 4 falls back to it.
  const Case cases[] = {{2, 0.5f, 15, 4}, {3, 0.5f, 20, 6}, {4, 0.5f, 25, 8}, {1, 0.1f, 2, 0.5f}, {7, 0.1f, 2, 0.5f}};
  Engine::GameObject* view = Engine::GameObject::Create("View");
  auto* camera = view->AddComponent<Engine::Camera>();
  view->SetTag("MainCamera");
  const Engine::Vector3 rest{0, 150, -100};
  view->GetTransform()->SetLocalPosition(rest);
  root->SetActive(true);
  Testing::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Clearing the log for each level keeps the count at one entry per call instead of a running
    // total.
    log.Clear();
    counter->ShakeCamera(c.level);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Shake Camera"), 1u);
    EXPECT_EQ(counter->camera.Get(), camera);
    float farthest = 0, turned = 0, lastMove = 0;
    const float start = Engine::Time::CurrentTime();
    // The window outlasts the longest shake of 0.5 s, so the resting values below are read after
    // its end.
    while (Engine::Time::CurrentTime() - start < 0.7f) {
      host.Step();
      // The view shakes; the camera and what it carries stay.
      EXPECT_EQ(view->GetTransform()->LocalPosition(), rest);
      const Engine::Vector3 at = rest + camera->ViewShakeOffset();
      // The strength limits each axis by itself: an offset of 15 in both x and y is allowed at
      // level 2, although its length is about 21.
      const float away = std::max(std::abs(at.x - rest.x), std::abs(at.y - rest.y));
      // The small threshold keeps rounding remnants from counting as movement, so lastMove holds
      // the last real displacement.
      if (away > 1e-4f) lastMove = Engine::Time::CurrentTime() - start;
      farthest = std::max(farthest, away);
      turned = std::max(turned, std::abs(camera->ViewShakeRotation()));
      EXPECT_EQ(at.z, rest.z);
    }
    // Without a lower bound, a shake that never moved the view would pass all the upper limits.
    EXPECT_GT(farthest, 0);
    EXPECT_LE(farthest, c.position + 1e-3f);
    EXPECT_GT(turned, 0);
    EXPECT_LE(turned, c.rotation + 1e-3f);
    // One frame of slack covers a shake whose last displacement is seen on the step just after its
    // time.
    EXPECT_LE(lastMove, c.seconds + kFrame);
    EXPECT_EQ(camera->ViewShakeOffset(), Engine::Vector3::zero());
    EXPECT_EQ(camera->ViewShakeRotation(), 0);
    EXPECT_EQ(view->GetTransform()->LocalPosition(), rest);
    EXPECT_EQ(view->GetTransform()->LocalEulerZ(), 0);
  }
  Engine::Object::Destroy(view);
}

// Without a main camera the shake takes the camera that draws the countdown.
TEST_F(StartCounter, WithoutAMainCameraTheCountdownsOwnCameraShakes) {
  root->SetLayer(5);
  Engine::GameObject* world = Engine::GameObject::Create("World");
  // This camera draws every layer except 5, the countdown's, and neither camera has the main tag,
  // so the choice rests on the culling masks alone.
  world->AddComponent<Engine::Camera>()->SetCullingMask(~(1 << 5));
  Engine::GameObject* ui = Engine::GameObject::Create("UI");
  auto* uiCamera = ui->AddComponent<Engine::Camera>();
  uiCamera->SetCullingMask(1 << 5);
  ui->GetTransform()->SetLocalPosition({0, 0, -500});
  root->SetActive(true);
  counter->ShakeCamera(2);
  EXPECT_EQ(counter->camera.Get(), uiCamera);
  // A second shake over the first still ends where the camera stood.
  host.StepSeconds(0.2);
  // The level 2 shake still has 0.3 s to run, so the second one starts from a displaced view and
  // must not take that as the place to return to.
  counter->ShakeCamera(4);
  // 0.7 s passes the ends of both shakes, 0.3 s and 0.5 s from here.
  host.StepSeconds(0.7);
  EXPECT_EQ(uiCamera->ViewShakeOffset(), Engine::Vector3::zero());
  EXPECT_EQ(ui->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, -500}));
  EXPECT_EQ(ui->GetTransform()->LocalEulerZ(), 0);
  for (Engine::GameObject* o : {world, ui}) Engine::Object::Destroy(o);
}

}  // namespace
