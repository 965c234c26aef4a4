/*
 * Wires the enchanting screen's close button while the screen is enabled, and fills the screen
 * when it is set up. Setup takes the top bar, then goes from the tome counts to the hero row, the
 * item list and the enchanting panel, in that order. Closing is left to the base class: the
 * button's click starts the exit, and the exit's end hides the popup.
 */
#include "screens/crafting/EnchantmentsPopupController.h"

#include <string>
#include <utility>

#include "combat/records/EnchantmentsManager.h"
#include "config/EnumNames.h"
#include "core/logging/Log.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"
#include "screens/inventory/UIMiniCharacterSelectorSlot.h"

namespace Quenthal {

// One table serves both directions, so a button added here is bound in OnEnable and let go in
// OnDisable without further code.
void EnchantmentsPopupController::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (EnchantmentsPopupController::*)()> buttons[] = {
      {&buttonClose, &EnchantmentsPopupController::InitiateHidePopup}};
  ::Engine::BindClicks(this, buttons, bind);
}

void EnchantmentsPopupController::OnEnable() { BindButtons(true); }

void EnchantmentsPopupController::OnDisable() { BindButtons(false); }

void EnchantmentsPopupController::Setup() {
  TakeTopBar();
  SetBooksAmount();
  // The list is filled for the hero the row selects, so the row comes first.
  if (auto* selector = miniCharacterSelectorController.Get()) selector->InstantiateButtons();
  // Each child controller is optional: a missing one is skipped and the rest are still set up.
  if (auto* items = enchantedItemsController.Get()) items->PopulateScroll(false);
  if (auto* panel = enchantmentController.Get()) panel->SetupInformations();
  // Looked up only for the log line, which reads "no hero" without a selected slot and 0 items
  // without a list.
  const UIMiniCharacterSelectorController* picker = miniCharacterSelectorController.Get();
  const UIMiniCharacterSelectorSlot* slot = picker ? picker->currentlySelectedSlot.Get() : nullptr;
  const UIEnchantedItemsController* list = enchantedItemsController.Get();
  ::Orvandel::Log::Info("Enchanting: opened on " + (slot ? std::string(EnumName(slot->currentClassInSlot)) : "no hero") +
                        ", " + std::to_string(list ? list->enchantedItemsSlots.size() : 0) + " items");
}

// The labels get plain text, so they follow the balances only when this is called again.
void EnchantmentsPopupController::SetBooksAmount() {
  const EnchantmentsManager& model = EnchantmentsManager::Instance();
  // Each label is paired with its own balance; the electricity label shows what the model calls
  // lightning tomes.
  const std::pair<::Engine::Handle<Label>*, int> counts[] = {{&labelIceTomCount, model.iceTomCount()},
                                                             {&labelElectricityTomCount, model.lightningTomCount()},
                                                             {&labelPoisonTomCount, model.poisonTomCount()},
                                                             {&labelFireTomCount, model.fireTomCount()}};
  for (const auto& [label, count] : counts)
    if (Label* l = label->Get()) l->SetTextDirectly(std::to_string(count));
}

}  // namespace Quenthal
