/*
 * Runs one cutscene scene from first frame to leaving. Start takes the back-key lock and resets
 * the state; calls from outside then drive the fades, shakes and sounds. The end comes through
 * navigateFromCutScenes, which either leaves or raises waitingForTap for Update to poll, and
 * exitCutscene finishes the second case. Both ways out set isWhileExit before releasing the lock
 * and calling Leave, so a repeated call does nothing.
 */
#include "app/scenes/CutSceneManager.h"

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "state/SharedManager.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kOverlayAlpha = 0.9f;
constexpr float kSkipDelay = 1, kSkipSlideTime = 0.5f, kSkipShownY = -3;

void PlaySound(const char* name) {
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(name);
}

// The variable exists only for its initializer: the comma expression enrols the callback during
// static initialisation and yields true. The flag is static and outlives the scene, so it needs a
// reset of its own.
[[maybe_unused]] const bool enrolled =
    (Engine::RunWideState::Enrol([] { CutSceneManager::PlayedFromTheater = false; }), true);

}  // namespace

// Reads and clears in one step, so one request serves one scene: after the theatre sets the flag,
// the first call returns true and the next returns false.
bool CutSceneManager::TakeTheaterReplay() {
  const bool replay = PlayedFromTheater;
  PlayedFromTheater = false;
  return replay;
}

// Captures nothing and looks the popup manager up when it runs, because by then the cutscene scene
// and this manager may be gone.
Engine::Delegate<void()> CutSceneManager::ReopenTheater() {
  return Engine::Delegate<void()>([] {
    if (auto* popups = VARNPopupManager::Instance()) popups->ShowCutscenesTheaterPopup();
  });
}

void CutSceneManager::Start() {
  // Owned: a cutscene its director leaves (a skip) gives the level back as it goes.
  backLock_ = VARNBackButtonManager::Hold("CutSceneManager");
  waitingForTap = false;
  isWhileExit = false;
  if (auto* button = alternativeContinueButton.Get()) button->SetActive(false);
  alphaTapToContinue(0);
  counter = 0;
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayMusic(audio->MusicMenu_CutSceneResurrection);
  // The slide is a routine, so Start returns at once and the skip object moves from second 1 to
  // second 1.5.
  if (SkipObject.Get()) StartRoutine(SlideInSkip());
}

Engine::Routine CutSceneManager::SlideInSkip() {
  co_await Engine::WaitForSeconds{kSkipDelay};
  // Looked up again after the wait, since the object may have been destroyed during that second.
  if (auto* skipObject = SkipObject.Get())
    Engine::Tweens::LocalMoveY(skipObject->GetTransform(), kSkipShownY, kSkipSlideTime);
}

void CutSceneManager::Update() {
  // waitingForTap stays true after a tap, so later taps still reach exitCutscene and are turned
  // away there by isWhileExit.
  if (!waitingForTap || alternativeContinueButton.Get()) return;
  if (Engine::Input::PrimaryPointerWentDown() || Engine::Input::GetKeyDown(Engine::Input::BackKey)) exitCutscene();
}

void CutSceneManager::skip() {
  // For a later cutscene navigateFromCutScenes would only bring up the prompt, so a skip has to go
  // to exitCutscene directly.
  if (IsFirstCutScene)
    navigateFromCutScenes();
  else
    exitCutscene();
}

void CutSceneManager::navigateFromCutScenes() {
  if (IsFirstCutScene) {
    if (isWhileExit) return;
    isWhileExit = true;
    backLock_.Release();
    Leave();
    return;
  }
  waitingForTap = true;
  if (auto* button = alternativeContinueButton.Get()) button->SetActive(true);
  FadeLabel(TapToContinue.Get(), &CutSceneManager::alphaTapToContinue);
}

void CutSceneManager::exitCutscene() {
  if (isWhileExit) return;
  isWhileExit = true;
  backLock_.Release();
  if (auto* skipObject = SkipObject.Get()) skipObject->SetActive(false);
  // A prompt still fading in would come back over the leave.
  if (Label* prompt = TapToContinue.Get()) Engine::Tweens::Kill(prompt);
  // The kill leaves the label at whatever alpha the fade had reached, so it is cleared by hand.
  alphaTapToContinue(0);
  Leave();
}

void CutSceneManager::Leave() {
  // Outside a replay an empty delegate is passed, so nothing extra is asked for on arrival.
  // Without a scene manager no load starts.
  if (auto* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel(SceneToLoad, returnToTheater ? ReopenTheater() : Engine::Delegate<void()>{},
                      TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false, 0.25f, 0.25f);
}

void CutSceneManager::fbClick() {
  SharedManager::ClickJoinOurCommunity();
  exitCutscene();
}

void CutSceneManager::showText1() { FadeLabel(Text1.Get(), &CutSceneManager::alphaValueText1); }
void CutSceneManager::showText2() { FadeLabel(Text2.Get(), &CutSceneManager::alphaValueText2); }

void CutSceneManager::showOverlay() {
  Engine::Sprite* overlay = Overlay.Get();
  if (!overlay) return;
  overlay->GetGameObject()->SetActive(true);
  alphaValueTo(0);
  // The getter holds its own copy of the handle, and the setter touches this only after self
  // proves the manager alive, because the tween can outlast both.
  Engine::Tweens::To([overlay = Overlay] { return overlay.Get() ? overlay.Get()->Alpha() : 0.0f; },
                     [this, self = Engine::Handle<CutSceneManager>(this)](float v) {
                       if (self.Get()) alphaValueTo(v);
                     },
                     kOverlayAlpha, kFadeTime)
      .SetUpdate(true);
}

// From 0 to 1 through the manager's setter of that label, so the label keeps
// its colour; nothing once the manager is gone.
void CutSceneManager::FadeLabel(Label* label, void (CutSceneManager::*apply)(float)) {
  if (!label) return;
  (this->*apply)(0);
  // The label is set as the tween's target so that exitCutscene can kill the fade by label. Alpha
  // is already 0 here, so the tween starts from there.
  Engine::Tweens::To([label = Engine::Handle<Label>(label)] { return label.Get() ? label.Get()->Alpha() : 0.0f; },
                     [this, self = Engine::Handle<CutSceneManager>(this), apply](float v) {
                       if (self.Get()) (this->*apply)(v);
                     },
                     1.0f, kFadeTime)
      .SetTarget(label)
      .SetUpdate(true);
}

void CutSceneManager::shake() {
  // The intro's hits sound only for its first two shakes.
  if (!IsFirstCutScene || counter < 2) PlaySound(SoundEffects::Spear_Throw_Hit);
  // Picks the overload with strength and time. The count below rises even when there is no camera
  // to shake.
  shake(3, 0.2f);
  ++counter;
}

void CutSceneManager::shake(float strength, float time) {
  Engine::GameObject* camera = SceneCamera.Get();
  if (!camera) return;
  Engine::Transform* t = camera->GetTransform();
  // A shake runs around where the camera stands when it starts: finish the
  // previous one first, or the camera would stay where that one left it.
  Engine::Tweens::Kill(t, true);
  // Zero on z keeps the camera's depth fixed while x and y shake.
  Engine::Tweens::ShakePosition(t, time, Engine::Vector3{strength, strength, 0});
}

void CutSceneManager::shakeOnly() {
  // Leaves counter alone, so this shake sounds every time and does not use up one of the intro's
  // two sounding shakes.
  PlaySound(SoundEffects::Spear_Throw_Hit);
  shake(6, 0.5f);
}

void CutSceneManager::wooshSFX() { PlaySound(SoundEffects::Chest_Show); }

void CutSceneManager::SetLabelAlpha(Label* label, float value) {
  if (label) label->SetAlpha(value);
}

void CutSceneManager::alphaTapToContinue(float value) { SetLabelAlpha(TapToContinue.Get(), value); }
void CutSceneManager::alphaValueText1(float value) { SetLabelAlpha(Text1.Get(), value); }
void CutSceneManager::alphaValueText2(float value) { SetLabelAlpha(Text2.Get(), value); }

void CutSceneManager::alphaValueTo(float value) {
  if (auto* overlay = Overlay.Get()) overlay->SetAlpha(value);
}

}  // namespace Quenthal
