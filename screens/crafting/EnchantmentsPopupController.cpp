#include "screens/crafting/EnchantmentsPopupController.h"

#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "app/widgets/UIBackgroundCleanerElement.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/SoundEffects.h"
#include "config/EnumNames.h"
#include "core/logging/Log.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"
#include "screens/inventory/UIMiniCharacterSelectorSlot.h"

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

void EnchantmentsPopupController::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (EnchantmentsPopupController::*)()> buttons[] = {
      {&buttonClose, &EnchantmentsPopupController::InitiateHidePopup}};
  ::Engine::BindClicks(this, buttons, bind);
}

void EnchantmentsPopupController::OnEnable() { BindButtons(true); }

void EnchantmentsPopupController::OnDisable() { BindButtons(false); }

void EnchantmentsPopupController::OnDestroy() {
  // Gone before its exit ended (a scene change, the popups cleared): the
  // top bar is still the screen's.
  GiveTopBarBack();
}

void EnchantmentsPopupController::Setup() {
  if (!popupController) popupController = GetComponent<PopupController>();
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &EnchantmentsPopupController::SetupBack);
  ForEachCurrenciesElement([this](UIBackgroundCleanerElement& element) {
    element.Show();
    ::Engine::Transform* t = element.GetTransform();
    originalCurrenciesPos = t->LocalPosition();
    t->SetLocalPosition({originalCurrenciesPos.x, originalCurrenciesPos.y, 0});
  });
  if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->CurrenciesPosChangeInstant(true);
  holdsTopBar_ = true;
  SetBooksAmount();
  // The list is filled for the hero the row selects, so the row comes first.
  if (auto* selector = miniCharacterSelectorController.Get()) selector->InstantiateButtons();
  if (auto* items = enchantedItemsController.Get()) items->PopulateScroll(false);
  if (auto* panel = enchantmentController.Get()) panel->SetupInformations();
  const UIMiniCharacterSelectorController* picker = miniCharacterSelectorController.Get();
  const UIMiniCharacterSelectorSlot* slot = picker ? picker->currentlySelectedSlot.Get() : nullptr;
  const UIEnchantedItemsController* list = enchantedItemsController.Get();
  ::Orvandel::Log::Info("Enchanting: opened on " + (slot ? std::string(EnumName(slot->currentClassInSlot)) : "no hero") +
                        ", " + std::to_string(list ? list->enchantedItemsSlots.size() : 0) + " items");
}

void EnchantmentsPopupController::SetBooksAmount() {
  const EnchantmentsManager& model = EnchantmentsManager::Instance();
  const std::pair<::Engine::Handle<Label>*, int> counts[] = {{&labelIceTomCount, model.iceTomCount()},
                                                             {&labelElectricityTomCount, model.lightningTomCount()},
                                                             {&labelPoisonTomCount, model.poisonTomCount()},
                                                             {&labelFireTomCount, model.fireTomCount()}};
  for (const auto& [label, count] : counts)
    if (Label* l = label->Get()) l->SetTextDirectly(std::to_string(count));
}

void EnchantmentsPopupController::SetupBack() {
  ::Engine::Handle<EnchantmentsPopupController> self(this);
  backAction_ = Action([self] {
    if (auto* screen = self.Get()) screen->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void EnchantmentsPopupController::InitiateHidePopup() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("popup Enchantments: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // The exit's end runs HidePopup.
  if (auto* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void EnchantmentsPopupController::HidePopup() {
  GiveTopBarBack();
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, kHideSeconds, false);
  closeLock_.Release();
}

void EnchantmentsPopupController::GiveTopBarBack() {
  if (!std::exchange(holdsTopBar_, false)) return;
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
