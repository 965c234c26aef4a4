/*
 * Opens and closes the potion cauldron popup. Setup fills the recipe list and registers the back
 * action, which leads to the same InitiateHidePopup as the close button. That method takes
 * closeLock_ and starts the exit tweens, whose end calls HidePopup to hide the popup and release
 * the lock.
 */
#include "screens/crafting/potions/PotionsCreationPopupController.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/records/SoundEffects.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/BubblePop.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/UIPotionsRecipesController.h"

namespace Quenthal {

void PotionsCreationPopupController::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (PotionsCreationPopupController::*)()> buttons[] = {
      {&buttonClose, &PotionsCreationPopupController::InitiateHidePopup},
      {&buttonCollectedResources, &PotionsCreationPopupController::ToggleResources}};
  ::Engine::BindClicks(this, buttons, bind);
}

void PotionsCreationPopupController::OnEnable() { BindButtons(true); }

void PotionsCreationPopupController::OnDisable() { BindButtons(false); }

void PotionsCreationPopupController::OnDestroy() {
  // A normal close has already released the lock in HidePopup, so the rest runs only when the
  // object goes between the accepted tap and the hide.
  if (!closeLock_.IsHeld()) return;
  // Gone mid-exit: the close's level stood in for a follow-up popup's own,
  // which will not come now, so the next request takes its lock as usual.
  if (auto* popups = VARNPopupManager::Instance()) popups->ignoreDefaultBackButtonLocking = false;
  closeLock_.Release();
}

void PotionsCreationPopupController::ToggleResources() {
  if (auto* panel = collectedResources.Get()) panel->ToggleResourcesVisibility();
}

void PotionsCreationPopupController::Setup() {
  // A controller set by the template wins; the component on this object is the fallback.
  if (!popupController) popupController = GetComponent<PopupController>();
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &PotionsCreationPopupController::SetupBack);
  if (auto* list = potionsRecipesController.Get()) list->PopulateScroll();
}

void PotionsCreationPopupController::SetupBack() {
  ::Engine::Handle<PotionsCreationPopupController> self(this);
  // The action holds a handle instead of a raw pointer, so calling it after the screen is gone
  // does nothing.
  backAction_ = Action([self] {
    if (auto* screen = self.Get()) screen->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void PotionsCreationPopupController::InitiateHidePopup() {
  // Tested before the lock is taken: from the next line on, a second tap or back press ends here
  // until HidePopup releases it.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("popup PotionsCreation: closing", true);
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // The exit's end runs HidePopup.
  if (auto* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void PotionsCreationPopupController::HidePopup() {
  ::Orvandel::Log::Info("Potion cauldron: closed");
  ::Engine::Tweens::Kill(BubblePop::LoopId);
  ::Engine::Tweens::Kill(BubblePop::PopSequenceId);
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
  // Released last, so the back key stays held until the popup has been told to hide.
  closeLock_.Release();
}

}  // namespace Quenthal
