/*
 * Drives the avatar picker from its hidden starting pose to its exit. The tweens object keeps one
 * sequence at a time in run_, and the end of that sequence calls back into the controller:
 * TweenInFinished after the entrance, HidePopup after the exit. Close buttons, the back action and
 * a choice in the grid all meet in InitiateHidePopup, which takes exitLock_ and starts the exit
 * run; HidePopup releases that lock. The completion callbacks hold a Handle and look the object up
 * again, because the popup can be destroyed while a run is going.
 */
#include "screens/heroes/ProfileAvatarPopupController.h"

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "screens/heroes/ProfileAvatarsGrid.h"

namespace Quenthal {

ProfileAvatarPopupController* ProfileAvatarPopupController::instance = nullptr;

// ---- The animation -------------------------------------------------------------------------

void ProfileAvatarPopupTweens::PrepareScreen() {
  // The entrance animates from wherever the panel and overlay stand, so this pose is what gives it
  // a distance to travel. Parts that are not linked are skipped.
  if (auto* panel = containerAvatars.Get()) {
    panel->SetLocalPosition({0, sPosContainerAvatars, 0});
    panel->SetLocalScale({HiddenScale, HiddenScale, 1});
  }
  if (auto* dim = spriteBackground.Get()) dim->SetAlpha(0);
}

void ProfileAvatarPopupTweens::TweenScreen(EnumTweenDirection direction) {
  using ::Engine::Tweens;
  const ::Engine::Handle<ProfileAvatarPopupTweens> self(this);
  // The previous run is killed before the new one is built, so an entrance and an exit do not both
  // move the same panel.
  run_.Kill();
  run_ = Tweens::NewSequence();
  ::Engine::Transform* panel = containerAvatars.Get();
  isTweening = true;
  if (direction == EnumTweenDirection::In) {
    if (panel) panel->GetGameObject()->SetActive(true);
    // The run's own step, so a template without an overlay still waits for it.
    run_.Append(Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, UIConstants::tweenTimeIn));
    if (spriteBackground)
      run_.Insert(0, SpriteAlphaTween(spriteBackground, OverlayAlpha, UIConstants::tweenTimeIn)
                         .SetEase(::Engine::Ease::InOutSine));
    if (panel) {
      // Appended behind the first step, so the panel starts at tweenTimeIn and settles at twice
      // that, with the scale running alongside the move. Without a panel the interval below fills
      // the same time, and the entrance lasts equally long.
      run_.Append(Tweens::LocalMoveY(panel, ePosContainerAvatars, UIConstants::tweenTimeIn).SetEase(::Engine::Ease::OutBack))
          .Join(Tweens::Scale(panel, {1, 1, 1}, UIConstants::tweenTimeIn).SetEase(::Engine::Ease::OutBack));
    } else {
      run_.AppendInterval(UIConstants::tweenTimeIn);
    }
    run_.SetUpdate(true).SetTarget(this).OnComplete([self] {
      ProfileAvatarPopupTweens* t = self.Get();
      if (!t) return;
      t->isTweening = false;
      if (auto* controller = t->profileAvatarPopupController.Get()) controller->TweenInFinished();
      // The opener's hold on the back key.
      t->ReleaseEntranceLocks();
    });
    return;
  }
  if (auto* controller = profileAvatarPopupController.Get())
    if (auto* grid = controller->avatarsController.Get(); grid && grid->toastLockedAvatarActive)
      grid->HideImmediatelyLockedAvatarToast();
  if (panel) {
    run_.Insert(0, Tweens::LocalMoveY(panel, sPosContainerAvatars, UIConstants::tweenTimeOut)
                       .SetEase(UIConstants::tweenEaseOut))
        .Insert(0, Tweens::Scale(panel, {HiddenScale, HiddenScale, 1}, UIConstants::tweenTimeOut)
                       .SetEase(UIConstants::tweenEaseOut));
  }
  // This empty step gives the exit a length of at least tweenTimeIn even when panel and overlay
  // are both absent. The steps here all start at 0, so the run ends with the longest of them.
  run_.Insert(0, Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, UIConstants::tweenTimeIn));
  if (spriteBackground)
    run_.Insert(0, SpriteAlphaTween(spriteBackground, 0, UIConstants::tweenTimeIn).SetEase(::Engine::Ease::InOutSine));
  run_.SetUpdate(true).SetTarget(this).OnComplete([self] {
    ProfileAvatarPopupTweens* t = self.Get();
    if (!t) return;
    t->isTweening = false;
    // Undone by the SetActive(true) at the start of an entrance.
    if (auto* p = t->containerAvatars.Get()) p->GetGameObject()->SetActive(false);
    if (auto* controller = t->profileAvatarPopupController.Get()) controller->HidePopup();
  });
}

// ---- The controller ------------------------------------------------------------------------

void ProfileAvatarPopupController::Awake() { instance = this; }

void ProfileAvatarPopupController::OnDestroy() {
  // A newer picker may have taken the pointer already: if B wakes before A is destroyed, A must
  // leave B in place.
  if (instance == this) instance = nullptr;
  // The back action is bound to this controller: it goes with it.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void ProfileAvatarPopupController::OnEnable() { BindButtons(true); }
void ProfileAvatarPopupController::OnDisable() { BindButtons(false); }

void ProfileAvatarPopupController::BindButtons(bool bind) {
  const auto handler = Action::Bind(this, &ProfileAvatarPopupController::InitiateHidePopup);
  for (auto& button : buttonsClose) {
    if (auto* item = button.Get()) {
      // Removing first keeps a repeated bind from leaving the handler on a button twice, which
      // would start the exit twice for one click.
      item->OnClick.Remove(handler);
      if (bind) item->OnClick.Add(handler);
    }
  }
}

// Puts nothing on the back stack itself: SetupBack waits until the popup invokes this action.
void ProfileAvatarPopupController::Setup() {
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &ProfileAvatarPopupController::SetupBack);
}

void ProfileAvatarPopupController::SetupBack() {
  ::Engine::Handle<ProfileAvatarPopupController> self(this);
  // Kept in a member because OnDestroy has to hand the very same action to RemoveAction.
  backAction_ = Action([self] {
    if (auto* c = self.Get()) c->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void ProfileAvatarPopupController::InitiateHidePopup() {
  // This check must come before the hold below. The first request takes the lock, so a second tap
  // during the exit returns here instead of restarting the run.
  if (VARNBackButtonManager::IsLockedNow()) return;
  if (auto* s = smiley.Get()) s->SetActive(false);
  // No one-shot flag: no request follows this lock, so it must not pass to
  // the next popup queued.
  exitLock_ = VARNBackButtonManager::Hold("popup ProfileAvatar: exit");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (auto* tweens = tweensController.Get()) tweens->TweenScreen(ProfileAvatarPopupTweens::EnumTweenDirection::Out);
}

void ProfileAvatarPopupController::TweenInFinished() {
  if (auto* s = smiley.Get()) s->SetActive(true);
}

void ProfileAvatarPopupController::HidePopup() {
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  // Released after the popup was told to hide, and also when the popup is already gone, so the
  // back key does not stay held by this picker.
  exitLock_.Release();
}

}  // namespace Quenthal
