#include "screens/inventory/ItemDetailsPopupController.h"

#include <string>

#include "config/CurrentSource.h"
#include "state/SharedManager.h"

namespace Quenthal {

ItemDetailsPopupController::ItemDetailsPopupController() { CurrentSource<IItemUpgradeEffects>::Set(*this); }

ItemDetailsPopupController::~ItemDetailsPopupController() { CurrentSource<IItemUpgradeEffects>::Clear(*this); }

void ItemDetailsPopupController::PlayUpgradeEffects(bool evolve, EnumItemRarity rarity) const {
  auto* tweens = tweensController.Get();
  if (!tweens) return;
  if (evolve)
    tweens->ParticlesPlayEvolveFlow();
  else
    tweens->ParticlesPlayUpgradeFlow();
  tweens->ShakeCamera(rarity);
}

void ItemDetailsPopupController::Setup(const JsonEntity_Item& shown, bool inSelectionMode) {
  HookBackButton();
  // The inventory's copy holds the item's current level and parts; a caller
  // may hand over an older copy of the record.
  const auto* shared = SharedManager::Instance();
  const auto owned = shared ? shared->GetEntityFromInventory(shown) : nullptr;
  item = owned ? *owned : shown;
  selectionMode = inSelectionMode;
}

}  // namespace Quenthal
