/*
 * Lends the top bar to a crafting panel and takes care of closing it. TakeTopBar hooks the back
 * action, saves where the currency counters stood and marks the bar as held. A close plays the
 * exit if the screen has one, and HidePopup then calls GiveBack and hides the popup. GiveBack also
 * runs from OnDestroy, and the holdsTopBar_ flag lets only the first of the two calls do the work.
 */
#include "screens/crafting/MaskedPanelController.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "app/widgets/UIBackgroundCleanerElement.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "screens/crafting/MaskedPanelTweens.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {
namespace {

constexpr float kHideSeconds = 0.35f;

// Runs `f` on the top bar's currency elements that are still alive, after the cleaner has tidied
// its list. Without a cleaner nothing runs, so callers need no check of their own.
template <class F>
void ForEachCurrenciesElement(F&& f) {
  UIBackgroundCleanerController* cleaner = UIBackgroundCleanerController::instance();
  if (!cleaner) return;
  cleaner->CleanupElements();
  for (const auto& handle : cleaner->backgroundCleanerElements)
    if (UIBackgroundCleanerElement* element = handle.Get();
        element && element->elementId == UIBackgroundCleanerController::ElementId::TopHudCurrencies)
      f(*element);
}

}  // namespace

void MaskedPanelController::OnDestroy() {
  // Gone before its exit ended (a scene change, the popups cleared): the
  // top bar is still the screen's.
  GiveBack();
}

// Call it once per opening, before the popup runs its AfterAddBackButtonAction, since that is what
// pushes this screen's back action.
void MaskedPanelController::TakeTopBar() {
  if (!popupController) popupController = GetComponent<PopupController>();
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &MaskedPanelController::SetupBack);
  ForEachCurrenciesElement([this](UIBackgroundCleanerElement& element) {
    element.Show();
    ::Engine::Transform* t = element.GetTransform();
    // Saved before z is set to 0 and before the bar's own shift below, so GiveBack can restore the
    // whole vector, z included.
    originalCurrenciesPos = t->LocalPosition();
    t->SetLocalPosition({originalCurrenciesPos.x, originalCurrenciesPos.y, 0});
  });
  if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->CurrenciesPosChangeInstant(true);
  holdsTopBar_ = true;
}

void MaskedPanelController::SetupBack() {
  ::Engine::Handle<MaskedPanelController> self(this);
  // The action holds a handle rather than `this`, so a back press after the screen has gone does
  // nothing.
  backAction_ = Action([self] {
    if (auto* screen = self.Get()) screen->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void MaskedPanelController::InitiateHidePopup() {
  // This covers the entrance, which holds a level, and a second tap during the exit, which meets
  // the level taken on the next line.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold(closingHolder_);
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // The exit's end runs HidePopup.
  if (MaskedPanelTweens* tweens = PanelTweens())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

// The lock is released last, so the back key stays held until the popup has been told to hide.
void MaskedPanelController::HidePopup() {
  GiveBack();
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, kHideSeconds, false);
  closeLock_.Release();
}

void MaskedPanelController::GiveBack() {
  // The flag is cleared before the work starts, so OnDestroy after HidePopup returns here, as does
  // a screen that never took the bar.
  if (!std::exchange(holdsTopBar_, false)) return;
  ReleaseScreen();
  ForEachCurrenciesElement([this](UIBackgroundCleanerElement& element) {
    element.GetTransform()->SetLocalPosition(originalCurrenciesPos);
    element.Hide();
  });
  // Undoes the disabling that TweenScreen does on the way in.
  if (TopHUDController* hud = TopHUDController::Instance()) {
    hud->EnableDiamondsButton();
    hud->EnableGoldButton();
  }
  if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) {
    hud->CurrenciesPosChangeInstant(false);
    hud->InHudFullInstantly();
  }
}

}  // namespace Quenthal
