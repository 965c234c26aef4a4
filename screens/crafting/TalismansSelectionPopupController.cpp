/*
 * Opens the selection, sets up its buttons and closes it again. Setup prepares the scroll area and
 * the buttons and leaves SetupBack for the popup to call, so the back key and the close button
 * share InitiateHidePopup. Closing goes through the tweens, whose way out ends in HidePopup;
 * without tweens HidePopup is called directly.
 */
#include "screens/crafting/TalismansSelectionPopupController.h"

#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "combat/records/SoundEffects.h"
#include "core/logging/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/crafting/talismans/UITalismanButton.h"
#include "screens/crafting/talismans/UITalismanGroup.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

constexpr float kHideSeconds = 0.35f;

}  // namespace

// One table serves both binding and unbinding, so a button added here is also released when the
// screen is disabled.
void TalismansSelectionPopupController::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (TalismansSelectionPopupController::*)()>
      buttons[] = {{&buttonClose, &TalismansSelectionPopupController::InitiateHidePopup}};
  ::Engine::BindClicks(this, buttons, bind);
}

void TalismansSelectionPopupController::OnEnable() { BindButtons(true); }

void TalismansSelectionPopupController::OnDisable() { BindButtons(false); }

void TalismansSelectionPopupController::SetScroll() {
  ::Engine::UIScrollArea* area = scrollArea.Get();
  if (!area) return;
  // Both sides are cast because integer division would cut the ratio to a whole number. 1920 by
  // 1080 gives about 1.78 and switches scrolling off; 1024 by 768 gives about 1.33 and keeps it.
  // Exactly 1.75 still scrolls.
  const float aspect = static_cast<float>(::Engine::Screen::Width()) / static_cast<float>(::Engine::Screen::Height());
  if (aspect > WideAspect) {
    area->SetValueWithoutEvent(0.5f);
    area->SetEnabled(false);
  } else {
    area->SetEnabled(true);
  }
}

void TalismansSelectionPopupController::Setup() {
  SetScroll();
  if (!popupController) popupController = GetComponent<PopupController>();
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &TalismansSelectionPopupController::SetupBack);
  size_t unlocked = 0;
  for (const auto& handle : talismanButtons)
    if (UITalismanButton* button = handle.Get()) {
      button->Setup();
      // Read only after the button's own Setup. The count serves just the log line, whose total
      // also includes handles that are empty.
      unlocked += button->isLocked ? 0 : 1;
    }
  ::Orvandel::Log::Info("Talisman selection: opened, " + std::to_string(unlocked) + " of " +
                        std::to_string(talismanButtons.size()) + " unlocked");
}

void TalismansSelectionPopupController::SetupBack() {
  ::Engine::Handle<TalismansSelectionPopupController> self(this);
  backAction_ = Action([self] {
    if (auto* screen = self.Get()) screen->InitiateHidePopup();
  });
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void TalismansSelectionPopupController::InitiateHidePopup() {
  // Checked before the hold below, which would otherwise count as a lock itself. That hold also
  // makes a second tap return here while the screen is closing.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("popup TalismansSelection: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (auto* tweens = tweensController.Get()) tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  if (InventoryPopupControllerNew::IsOpen()) InventoryPopupControllerNew::Instance()->SetupTalismanView();
  if (TalismansManager* talismans = TalismansManager::Current()) talismans->SaveCharactersIfDirty();
  // With tweens present, HidePopup comes from the end of their way out; calling it here as well
  // would close the popup before the motion had played.
  if (!tweensController) HidePopup();
}

void TalismansSelectionPopupController::HidePopup() {
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, kHideSeconds, false);
  closeLock_.Release();
}

}  // namespace Quenthal
