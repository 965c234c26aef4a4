/*
 * Takes a popup's close through the lock, the sound, the hide and the subclass's last step.
 * HookSetupBack has to run before the popup pushes its back action, or SetupBack is not called for
 * it. Closing starts at InitiateHidePopup, because HidePopup by itself takes no lock.
 */
#include "screens/clans/ClanFormPopupController.h"

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "combat/records/SoundEffects.h"

namespace Quenthal {

void ClanFormPopupController::HookSetupBack() {
  if (!popupController) popupController = GetComponent<PopupController>();
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &ClanFormPopupController::SetupBack);
}

void ClanFormPopupController::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(), Action::Bind(this, &ClanFormPopupController::InitiateHidePopup));
}

void ClanFormPopupController::InitiateHidePopup() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  // Kept in a member so that it outlasts this call and turns away a second tap until the hide
  // ends.
  hideLock_ = VARNBackButtonManager::Hold("clan form popup: hide");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  HidePopup();
}

void ClanFormPopupController::HidePopup() {
  PopupController* popup = popupController.Get();
  const ::Engine::Handle<ClanFormPopupController> self(this);
  const Action hidden([self] {
    if (ClanFormPopupController* live = self.Get()) {
      live->hideLock_.Release();
      live->Hidden();
    }
  });
  // Without a popup to animate, the end step runs at once, so the lock is still released.
  if (!popup) {
    hidden();
    return;
  }
  popup->Hide(hidden, true, ::Engine::Ease::InBack, 0.35f, false);
}

}  // namespace Quenthal
