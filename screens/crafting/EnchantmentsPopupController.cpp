#include "screens/crafting/EnchantmentsPopupController.h"

#include "screens/inventory/UIMiniCharacterSelectorController.h"

namespace Quenthal {

void EnchantmentsPopupController::Setup() {
  HookBackButton();
  // The list is filled for the hero the row selects, so the row comes first.
  if (auto* selector = miniCharacterSelectorController.Get()) selector->InstantiateButtons();
  if (auto* items = enchantedItemsController.Get()) items->RefreshItems();
}

void EnchantmentsPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

}  // namespace Quenthal
