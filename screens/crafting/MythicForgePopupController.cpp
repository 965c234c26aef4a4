#include "screens/crafting/MythicForgePopupController.h"

#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "app/widgets/UIBackgroundCleanerElement.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/UIMythicForgeBubblePop.h"
#include "screens/crafting/UIMythicForgeBubblesController.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {
namespace {

constexpr float kHideSeconds = 0.35f;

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

void MythicForgePopupController::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (MythicForgePopupController::*)()> buttons[] = {
      {&buttonClose, &MythicForgePopupController::InitiateHidePopup},
      {&buttonCollectedResources, &MythicForgePopupController::ToggleResources}};
  ::Engine::BindClicks(this, buttons, bind);
}

void MythicForgePopupController::OnEnable() { BindButtons(true); }

void MythicForgePopupController::OnDisable() { BindButtons(false); }

void MythicForgePopupController::OnDestroy() { GiveBack(); }

void MythicForgePopupController::ToggleResources() {
  if (auto* panel = collectedResources.Get()) panel->ToggleResourcesVisibility();
}

void MythicForgePopupController::Setup() {
  if (!popupController) popupController = GetComponent<PopupController>();
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &MythicForgePopupController::SetupBack);
  ForEachCurrenciesElement([this](UIBackgroundCleanerElement& element) {
    element.Show();
    ::Engine::Transform* t = element.GetTransform();
    originalCurrenciesPos = t->LocalPosition();
    t->SetLocalPosition({originalCurrenciesPos.x, originalCurrenciesPos.y, 0});
  });
  if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->CurrenciesPosChangeInstant(true);
  holdsTopBar_ = true;
  if (auto* list = mythicItemsController.Get()) list->PopulateScroll(false);
}

void MythicForgePopupController::SetupBack() {
  ::Engine::Handle<MythicForgePopupController> self(this);
  backAction_ = Action([self] {
    if (auto* screen = self.Get()) screen->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void MythicForgePopupController::InitiateHidePopup() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("popup MythicForge: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // The exit's end runs HidePopup.
  if (auto* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void MythicForgePopupController::HidePopup() {
  GiveBack();
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, kHideSeconds, false);
  closeLock_.Release();
}

void MythicForgePopupController::GiveBack() {
  if (!std::exchange(holdsTopBar_, false)) return;
  ::Engine::Tweens::Kill(UIMythicForgeBubblesController::LoopId);
  ::Engine::Tweens::Kill(UIMythicForgeBubblePop::PopSequenceId);
  // Borrowed icons go home before this screen, their parent, is destroyed.
  if (ItemIconManager* pool = ItemIconManager::Instance()) {
    pool->ResetAllParents();
    pool->DisableAllIcons();
  }
  ForEachCurrenciesElement([this](UIBackgroundCleanerElement& element) {
    element.GetTransform()->SetLocalPosition(originalCurrenciesPos);
    element.Hide();
  });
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
