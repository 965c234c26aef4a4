/*
 * Show builds one master sequence that holds the schedule; its callbacks start separate tweens for
 * the letters, the lightning and the blurred word, which then run on without it. Awake has to read
 * the letters' resting places before Prepare moves them off to the left, because the fly-in aims
 * at the recorded values. Delayed callbacks hold handles, not raw pointers, and test them before
 * use. The stored completion callback is reached through the blurred word's fade-out, not from the
 * master sequence itself. The camera shake shares nothing with the timeline and keeps its own
 * tween and rest pose.
 */
#include "combat/presentation/StartCounterController.h"

#include <array>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/CameraShake.h"
#include "app/widgets/SpriteTweens.h"
#include "combat/records/SoundEffects.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

using Engine::Ease;
using Engine::Tweens;
using Letter = StartCounterController::Letter;

// The order of flying in, and backwards the order of leaving. The enum values also index
// kStartScales, so they have to stay 0 to 4.
constexpr std::array<Letter, StartCounterController::LetterCount> kLetters{Letter::F, Letter::I, Letter::G, Letter::H,
                                                                          Letter::T};
// The letters' sizes while they wait, F smallest: the later a letter flies,
// the larger it starts.
constexpr std::array<float, StartCounterController::LetterCount> kStartScales{1.2f, 1.4f, 1.6f, 1.8f, 2.0f};

// The master timeline, from the Show.
constexpr float kVignetteInTime = 0.3f;
// Letter i starts at 0.05 * i, so T starts at 0.20. Its arrival takes 0.45 s and its glow 0.6 s,
// which end at 0.65 and 0.80, both before the letters leave at 0.90.
constexpr float kLetterShowEvery = 0.05f;
// The blurred word fades in for 0.5 s from here, so it is fully visible at 0.90, just as its
// fade-out begins.
constexpr float kLightningsAt = 0.40f;
constexpr float kLettersOutAt = 0.90f;
// T leaves at 0.90 and F, the last, at 0.90 + 4 * 0.02 = 0.98.
constexpr float kLetterHideEvery = 0.02f;
// Used both for the word's stretch and for the moment of the completion callback, so the two end
// together.
constexpr float kBlurredOutTime = 0.5f;
// Compared within a tolerance because the float sum of 0.90 and 0.5 need not equal 1.40 exactly.
static_assert(kLettersOutAt + kBlurredOutTime > StartCounterController::Duration - 1e-4f &&
                  kLettersOutAt + kBlurredOutTime < StartCounterController::Duration + 1e-4f,
              "the callback comes when the blurred word's fade-out ends");

// A letter's exit: how far right it drifts.
constexpr float kLetterExitDrift = 80;

// Row 0 belongs to level 2. A row added or removed also needs the range test in ShakeOf changed.
constexpr CameraShakeSpec kShakeLevels[] = {
    {0.4f, 4, 15, 40, 0.5f, 15, 20, 35, true},  // level 2
    {0.4f, 6, 20, 45, 0.5f, 20, 25, 40, true},  // level 3
    {0.4f, 8, 25, 50, 0.5f, 25, 30, 45, true},  // level 4
};
constexpr CameraShakeSpec kShakeTremor{0.1f, 0.5f, 1, 30, 0.1f, 2, 1, 30, false};

// Level 3 picks kShakeLevels[1]; 0, 1, 5 or a negative level picks the tremor, so the index stays
// inside the table.
const CameraShakeSpec& ShakeOf(int32_t level) {
  return level >= 2 && level <= 4 ? kShakeLevels[level - 2] : kShakeTremor;
}

// The alpha tween is given a plain sprite handle, so the vignette's handle is wrapped again
// through its pointer.
Engine::Handle<Engine::Sprite> AsSprite(const Engine::Handle<Engine::SlicedSprite>& sprite) {
  return Engine::Handle<Engine::Sprite>(sprite.Get());
}

// Lets the callers pass whatever a handle gives, as an unset or vanished particle system is
// skipped.
void Play(Engine::ParticleSystem* system) {
  if (system) system->Play();
}

}  // namespace

// If this ran after Prepare, it would record LetterStartX as the resting place and the letters
// would fly nowhere.
void StartCounterController::Awake() {
  for (Letter letter : kLetters) {
    const LetterSlots slots = SlotsOf(letter);
    // The slots are const but endPosX is a reference, so the assignment reaches the controller's
    // own field.
    if (Engine::Sprite* sprite = slots.letter.Get()) slots.endPosX = sprite->GetTransform()->LocalPosition().x;
  }

  Engine::SpriteAnimator* animator = spriteAnimatorLightnings.Get();
  if (!animator) return;
  Engine::Handle<Engine::Sprite> shown = spriteLightnings;
  // The delegate holds a handle to the sprite and not the controller, so a frame change that comes
  // after the sprite has gone does nothing.
  animator->SpriteChanged += Engine::Delegate<void(const std::string&)>([shown](const std::string& frame) {
    if (Engine::Sprite* s = shown.Get()) s->SetSprite(s->Collection(), frame);
  });
}

void StartCounterController::OnEnable() { Prepare(); }

// Hands out references into this controller, so writing through a slot changes the field itself.
StartCounterController::LetterSlots StartCounterController::SlotsOf(Letter letter) {
  switch (letter) {
    case Letter::F: return {spriteLetterF, spriteLetterBlurredF, endPosXLetterF, psSparksUpF, psSparksDownF};
    case Letter::I: return {spriteLetterI, spriteLetterBlurredI, endPosXLetterI, psSparksUpI, psSparksDownI};
    case Letter::G: return {spriteLetterG, spriteLetterBlurredG, endPosXLetterG, psSparksUpG, psSparksDownG};
    case Letter::H: return {spriteLetterH, spriteLetterBlurredH, endPosXLetterH, psSparksUpH, psSparksDownH};
    case Letter::T: break;
  }
  // T is returned after the switch, so the function has a result on every path; a value outside
  // the enum would land here too.
  return {spriteLetterT, spriteLetterBlurredT, endPosXLetterT, psSparksUpT, psSparksDownT};
}

// A snapshot for use within the current call. Work that runs later has to wrap these raw pointers
// in handles again, as ShowSingleLetter does for the sparks.
StartCounterController::LetterParts StartCounterController::PartsOf(Letter letter) {
  const LetterSlots s = SlotsOf(letter);
  return {s.letter.Get(), s.blurred.Get(), s.endPosX, s.sparksUp.Get(), s.sparksDown.Get()};
}

// ---- Start state ---------------------------------------------------------------------------

void StartCounterController::Prepare() {
  // Killed before the reset, or a callback still waiting in an earlier timeline could move or fade
  // a letter that was just put back.
  Tweens::Kill(FightAnimationId);
  for (Letter letter : kLetters) {
    const LetterParts parts = PartsOf(letter);
    // Done ahead of the letter's test, so a glow is reset even where its letter is missing.
    if (parts.blurred) parts.blurred->SetColor(colorLetterBlurStart);
    if (!parts.letter) continue;
    parts.letter->SetColor(colorLetterStart);
    Engine::Transform* t = parts.letter->GetTransform();
    const Engine::Vector3 at = t->LocalPosition();
    // x alone changes, since the flight runs along x; y and z keep the layout's values.
    t->SetLocalPosition({LetterStartX, at.y, at.z});
    const float scale = kStartScales[static_cast<size_t>(letter)];
    t->SetLocalScale({scale, scale, scale});
  }
  // Keeps the colour but drops its alpha: the vignette starts clear and Show fades it to 1,
  // whatever alpha colorVignette holds.
  if (Engine::SlicedSprite* vignette = spriteBackgroundVignette.Get()) vignette->SetColor(colorVignette.WithAlpha(0));
  if (Engine::Sprite* lightning = spriteLightnings.Get()) lightning->SetColor(Engine::Color::white().WithAlpha(0));
  if (Engine::Sprite* word = spriteLettersBlurred.Get()) {
    // Zero width at full height, so that ShowBlurredBackground opens the word sideways.
    word->GetTransform()->SetLocalScale({0, 1, 1});
    word->SetColor(Engine::Color::white().WithAlpha(0));
  }
}

// ---- The timeline --------------------------------------------------------------------------

void StartCounterController::Show(std::function<void()> onComplete) {
  if (onComplete) actionOnComplete = std::move(onComplete);
  // Captured by value in each callback; the test inside covers a countdown destroyed while the
  // timeline is still waiting. The sprites are taken as they stand, so Prepare must have run
  // before.
  Engine::Handle<StartCounterController> self(this);
  Engine::Sequence timeline = Tweens::NewSequence();
  timeline.InsertCallback(0, [self] {
    if (self) Play(self->psGlow.Get());
  });
  timeline.Insert(0, SpriteAlphaTween(AsSprite(spriteBackgroundVignette), 1, kVignetteInTime).SetEase(Ease::InOutSine));
  for (size_t i = 0; i < kLetters.size(); ++i)
    timeline.InsertCallback(kLetterShowEvery * static_cast<float>(i), [self, letter = kLetters[i]] {
      if (self) self->ShowSingleLetter(letter);
    });
  timeline.InsertCallback(kLightningsAt, [self] {
    if (!self) return;
    self->ShowLightnings();
    self->ShowBlurredBackground();
  });
  // This call also schedules the completion callback, in a sequence of its own: killing the master
  // timeline after this point no longer holds the callback back.
  timeline.InsertCallback(kLettersOutAt, [self] {
    if (self) self->HideBlurredBackground();
  });
  // The last letter in leaves first.
  for (size_t i = 0; i < kLetters.size(); ++i)
    timeline.InsertCallback(kLettersOutAt + kLetterHideEvery * static_cast<float>(i),
                            [self, letter = kLetters[kLetters.size() - 1 - i]] {
                              if (self) self->HideSingleLetter(letter);
                            });
  // The id is what Prepare kills by.
  timeline.SetId(FightAnimationId).SetTarget(this);
}

// The letter rests 0.05 s, flies and shrinks for 0.2 s, then grows to full size while its colour
// turns white for another 0.2 s: 0.45 s in all.
void StartCounterController::ShowSingleLetter(Letter letter) {
  const LetterParts parts = PartsOf(letter);
  // The glow fades from the start, before the letter has moved.
  if (parts.blurred)
    SpriteAlphaTween(Engine::Handle<Engine::Sprite>(parts.blurred), 0, 0.6f)
        .SetEase(Ease::OutExpo)
        .SetTarget(parts.blurred);
  if (!parts.letter) return;
  Engine::Transform* t = parts.letter->GetTransform();
  Engine::Handle<Engine::ParticleSystem> up(parts.sparksUp), down(parts.sparksDown);
  Engine::Sequence arrival = Tweens::NewSequence();
  arrival.InsertCallback(0.05f, [up, down] {
    Play(up.Get());
    Play(down.Get());
  });
  arrival.Insert(0.05f, Tweens::LocalMoveX(t, parts.endPosX, 0.2f).SetEase(Ease::OutQuint));
  // T, for one, shrinks from 2.0 to 0.75 in flight. The second scale tween starts at 0.25, exactly
  // when this one ends, so the two do not fight over the transform.
  arrival.Insert(0.05f, Tweens::Scale(t, 0.75f, 0.2f).SetEase(Ease::InOutSine));
  arrival.Insert(0.25f, SpriteColorTween(Engine::Handle<Engine::Sprite>(parts.letter), Engine::Color::white(), 0.2f)
                            .SetEase(Ease::InOutSine));
  arrival.Insert(0.25f, Tweens::Scale(t, 1.0f, 0.2f).SetEase(Ease::OutBack));
  arrival.SetId(LetterShowId).SetTarget(t);
}

// The glow flashes up for 0.15 s, and then the letter goes while the glow fades. F starts last, at
// 0.98; its letter is clear at 1.28 and its glow at 1.38, just ahead of the callback at 1.40.
void StartCounterController::HideSingleLetter(Letter letter) {
  const LetterParts parts = PartsOf(letter);
  Engine::Sequence exit = Tweens::NewSequence();
  if (parts.blurred) {
    Engine::Handle<Engine::Sprite> glow(parts.blurred);
    // Replaces the colour left from colorLetterBlurStart, so the exit flash is white.
    parts.blurred->SetColor(Engine::Color::white().WithAlpha(0));
    exit.Insert(0, SpriteAlphaTween(glow, 1, 0.15f).SetEase(Ease::OutExpo));
    exit.Insert(0.15f, SpriteAlphaTween(glow, 0, 0.25f).SetEase(Ease::OutQuad));
  }
  if (parts.letter) {
    Engine::Transform* t = parts.letter->GetTransform();
    // The target is worked out now, from where the letter stands: one at x = 100 drifts to 180.
    exit.Insert(0.15f,
                Tweens::LocalMoveX(t, t->LocalPosition().x + kLetterExitDrift, 0.6f).SetEase(Ease::OutQuart));
    exit.Insert(0.15f,
                SpriteAlphaTween(Engine::Handle<Engine::Sprite>(parts.letter), 0, 0.15f).SetEase(Ease::OutQuart));
    exit.Insert(0.15f, Tweens::Scale(t, 0.5f, 0.4f).SetEase(Ease::InOutSine));
    exit.SetTarget(t);
  }
  exit.SetId(LetterHideId);
}

void StartCounterController::ShowLightnings() {
  Engine::SpriteAnimator* animator = spriteAnimatorLightnings.Get();
  if (animator) animator->Play(animator->DefaultClipName());
  Play(psFinishSparks.Get());
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::VOC_Fight);
  Engine::Sprite* lightning = spriteLightnings.Get();
  // The sparks and the voice are started above this test, so they play without a lightning sprite
  // too.
  if (!lightning) return;
  Engine::Sequence flash = Tweens::NewSequence();
  flash.Append(SpriteAlphaTween(spriteLightnings, 1, 0.15f).SetEase(Ease::InOutSine));
  flash.AppendInterval(0.3f);
  flash.Append(SpriteAlphaTween(spriteLightnings, 0, 0.15f).SetEase(Ease::InOutSine));
  // The flash lasts 0.15 + 0.3 + 0.15 = 0.6 s; the animator stops only once the sprite is clear
  // again.
  flash.SetTarget(lightning).OnComplete([stopped = spriteAnimatorLightnings] {
    if (Engine::SpriteAnimator* a = stopped.Get()) a->Stop();
  });
}

void StartCounterController::ShowBlurredBackground() {
  Engine::Sprite* word = spriteLettersBlurred.Get();
  if (!word) return;
  Tweens::Scale(word->GetTransform(), Engine::Vector3{1, 1, 1}, 0.6f).SetEase(Ease::OutBack);
  SpriteAlphaTween(spriteLettersBlurred, 1, 0.5f).SetEase(Ease::InOutSine).SetTarget(word);
}

void StartCounterController::HideBlurredBackground() {
  Engine::Handle<StartCounterController> self(this);
  Engine::Sequence fade = Tweens::NewSequence();
  if (Engine::Sprite* word = spriteLettersBlurred.Get()) {
    // The word stretches wide and flattens.
    fade.Insert(0, Tweens::Scale(word->GetTransform(), Engine::Vector3{1.5f, 0, 1}, kBlurredOutTime)
                       .SetEase(Ease::OutSine));
    fade.Insert(0, SpriteAlphaTween(spriteLettersBlurred, 0, 0.4f).SetEase(Ease::InOutSine));
  }
  fade.Insert(0, SpriteAlphaTween(AsSprite(spriteBackgroundVignette), 0, 0.4f).SetEase(Ease::InOutSine));
  // At its time even when a picture is missing.
  fade.InsertCallback(kBlurredOutTime, [self] {
    if (self) self->AnimationCompleted();
  });
  // Tied to the countdown and not to the word, so the callback does not depend on the word's
  // sprite.
  fade.SetTarget(this);
}

void StartCounterController::AnimationCompleted() {
  // Nothing may touch a member after this call, as the callback may remove the countdown.
  if (actionOnComplete) actionOnComplete();
}

// ---- Camera shake --------------------------------------------------------------------------

void StartCounterController::SetupCamera() {
  // A camera set in the scene wins. One that was found is kept until its handle empties, and then
  // the search runs again.
  if (camera) return;
  Engine::Camera* found = Engine::Camera::Main();
  if (!found) found = Engine::Camera::ForLayer(GetGameObject()->Layer());
  camera = found;
}

void StartCounterController::ShakeCamera(int32_t level) {
  Engine::Debug::LogError("Shake Camera");
  SetupCamera();
  Engine::Camera* cam = camera.Get();
  if (!cam) return;
  Engine::Transform* t = cam->GetTransform();
  // A shake over a shake still ends at the pose from before the first.
  if (!shake_.IsActive()) {
    shakeRestPosition_ = t->LocalPosition();
    shakeRestRotation_ = t->LocalEulerZ();
  }
  // Killed only after the test above, which needs to see the old shake active, and before the new
  // one starts, so that two shakes do not move the camera at once.
  shake_.Kill();
  // Tied to the camera, so a countdown gone mid-shake still puts it back.
  shake_ = ShakeCameraThenRest(*cam, ShakeOf(level), {shakeRestPosition_, shakeRestRotation_});
}

}  // namespace Quenthal
