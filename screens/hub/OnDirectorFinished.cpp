/*
 * Plays a cutscene's timeline and loads the next scene once it has run out or the player skips.
 * Awake hides the skip controls, Start launches the playing routine, and that one starts a second
 * routine that waits for the end. Both ways out meet in LoadNextScene, and a skip first stops the
 * waiting routine through finishRoutine_. Press and release drive one ring with two tweens under
 * separate ids, each killing the other's before starting its own.
 */
#include "screens/hub/OnDirectorFinished.h"

#include <algorithm>

#include "app/audio/VARNAudioManager.h"
#include "app/scenes/CutSceneManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/RadialSprite.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr float kTransitionTime = 0.25f;

void SetObjectActive(Engine::Component* component, bool active) {
  if (component) component->GetGameObject()->SetActive(active);
}

}  // namespace

void OnDirectorFinished::Awake() { PrepareSkipButton(); }

// Paired with OnDisable, so switching the component off and on does not leave two handlers on the
// button. SkipHandler builds a new delegate each time; the removal relies on it naming the same
// object and method.
void OnDirectorFinished::OnEnable() {
  if (auto* button = buttonSkipCutscene.Get()) button->OnClick.Add(SkipHandler());
}

void OnDirectorFinished::OnDisable() {
  if (auto* button = buttonSkipCutscene.Get()) button->OnClick.Remove(SkipHandler());
}

// The button is shut off in two ways that are undone separately: ShowSkipButton makes the object
// active, and SkipButtonReady enables it after the scale-in. The zero scale gives that tween its
// starting point.
void OnDirectorFinished::PrepareSkipButton() {
  if (auto* button = buttonSkipCutscene.Get()) {
    button->GetGameObject()->SetActive(false);
    button->SetEnabled(false);
    Engine::GameObject* object = button->GetGameObject();
    auto* area = object->GetComponent<Engine::UIHitArea>();
    if (!area) area = object->AddComponent<Engine::UIHitArea>();
    area->SetCenter({0, 0, 0});
    area->SetSize({100, 100, 1});
  }
  if (auto* target = buttonSkipTweenTarget.Get()) target->SetLocalScale({0, 0, 0});
  SetObjectActive(spriteRadialSkipProgressBackground.Get(), false);
  SetObjectActive(spriteRadialSkipProgress.Get(), false);
}

void OnDirectorFinished::Start() {
  // The waits below run in scaled time, so a scale of 0 left by an earlier scene would hold them
  // for ever.
  Engine::Time::SetTimeScale(1);
  if (auto* shared = SharedManager::Instance()) {
    shared->IsEnteringMenuFromPOG = false;
    shared->IsEnteringMenuFromPVP = false;
    shared->IsEnteringMenuFromSurvival = false;
    shared->IsEnteringMenuFromWorldBoss = false;
    shared->IsEnteringMenuFromColosseum = false;
  }
  StartRoutine(WaitForSecondsAndPlay());
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayMusic(audio->MusicMenu);
}

Engine::Routine OnDirectorFinished::WaitForSecondsAndPlay() {
  co_await Engine::WaitForSeconds{StartDelay};
  if (auto* audio = VARNAudioManager::Instance()) audio->InitPlayVO();
  if (auto* director = playableDirector.Get()) director->Play();
  // Started as its own routine, not awaited, so the timeline's length is counted from Play while
  // this one goes on to the button. With a 10 s timeline, play begins at 2 s, the button appears
  // at 3 s and the scene is left at 13 s.
  finishRoutine_ = StartRoutine(WaitForFinishAndLoadScene());
  co_await Engine::WaitForSeconds{SkipButtonDelay};
  ShowSkipButton();
}

Engine::Routine OnDirectorFinished::WaitForFinishAndLoadScene() {
  const Engine::PlayableDirector* director = playableDirector.Get();
  // A missing director counts as a length of 0, so the scene is still left after LeaveDelay alone.
  co_await Engine::WaitForSeconds{director ? static_cast<float>(director->Duration()) : 0.0f};
  if (auto* audio = VARNAudioManager::Instance()) audio->StopVO();
  co_await Engine::WaitForSeconds{LeaveDelay};
  LoadNextScene();
}

void OnDirectorFinished::ShowSkipButton() {
  if (auto* button = buttonSkipCutscene.Get()) button->GetGameObject()->SetActive(true);
  Engine::Transform* target = buttonSkipTweenTarget.Get();
  // With nothing to scale there is no completion to wait for, so the button is enabled at once;
  // otherwise it would stay disabled.
  if (!target) {
    SkipButtonReady();
    return;
  }
  // The callback holds a handle, not a bare this, so a tween that outlives the component finds
  // null and does nothing.
  Engine::Tweens::Scale(target, 1.0f, SkipButtonScaleTime)
      .SetEase(Engine::Ease::OutBack)
      .OnComplete([self = Engine::Handle<OnDirectorFinished>(this)] {
        if (auto* director = self.Get()) director->SkipButtonReady();
      });
}

void OnDirectorFinished::SkipButtonReady() {
  if (auto* button = buttonSkipCutscene.Get()) button->SetEnabled(true);
}

void OnDirectorFinished::SkipCutscene() {
  // Without this the waiting routine would go on to stop the voice and ask for the next scene a
  // second time.
  StopRoutine(finishRoutine_);
  if (auto* director = playableDirector.Get()) director->Pause();
  if (auto* audio = VARNAudioManager::Instance()) audio->StopVO();
  LoadNextScene();
}

void OnDirectorFinished::LoadNextScene() {
  // Only a replay from the theatre passes a callback that reopens it; otherwise the delegate is
  // empty.
  if (auto* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel(SceneToLoad, returnToTheater ? CutSceneManager::ReopenTheater() : ::Engine::Delegate<void()>{},
                      TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false, kTransitionTime,
                      kTransitionTime);
}

float OnDirectorFinished::RingAmount() const {
  const RadialSprite* ring = spriteRadialSkipProgress.Get();
  return ring ? ring->VisibleAmount() : 0.0f;
}

void OnDirectorFinished::SetRingAmount(float amount) {
  if (auto* ring = spriteRadialSkipProgress.Get()) ring->SetVisibleAmount(amount);
}

// Starts from the amount the ring shows now, so a change of direction does not jump: let go at
// 0.4, it eases from 0.4 down to 0. The callers add the id by which the tween can be killed.
Engine::Tween OnDirectorFinished::TweenRing(float to, float seconds) {
  const Engine::Handle<OnDirectorFinished> self(this);
  return Engine::Tweens::To([self] { return self.Get() ? self.Get()->RingAmount() : 0.0f; },
                            [self](float v) {
                              if (auto* director = self.Get()) director->SetRingAmount(v);
                            },
                            to, seconds)
      .SetTarget(this)
      .SetEase(Engine::Ease::InOutSine);
}

void OnDirectorFinished::OnDownSkip() {
  if (isSkipClicked) return;
  timeSkipPressed = 0;
  isSkipHeld = true;
  // Must come before the new tween, or the release would keep pulling the ring to 0 while the hold
  // fills it.
  Engine::Tweens::Kill(ReleaseTweenId);
  const float T = timeNeededToSkipCutscene;
  const float p = RingAmount();
  // What is left of a full hold: a ring at p needs T - p more seconds (none
  // when no hold is needed at all).
  TweenRing(1, std::max(0.f, T - p)).SetId(HoldTweenId).OnComplete([self = Engine::Handle<OnDirectorFinished>(this)] {
    if (auto* director = self.Get()) director->SkipCutscene();
  });
}

void OnDirectorFinished::OnReleaseSkip() {
  isSkipHeld = false;
  timeSkipPressed = 0;
  // Ending the hold tween before it completes is what keeps a short press from skipping.
  Engine::Tweens::Kill(HoldTweenId);
  TweenRing(0, ReleaseTime).SetId(ReleaseTweenId);
}

// The skip comes from the hold tween's completion, not from this sum, which both press and release
// set back to 0.
void OnDirectorFinished::SkipCheck() {
  if (isSkipHeld && !isSkipClicked) timeSkipPressed += Engine::Time::DeltaTime();
}

}  // namespace Quenthal
