#include "screens/inventory/ItemDetailsPopupController.h"

#include <string>

#include "config/CurrentSource.h"
#include "state/SharedManager.h"

namespace Quenthal {

// The entrance gives back the lock the item icon's request held for it.
void ItemDetailsPopupTweens::TweenPopup(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocks(); });
}

float ItemDetailsPopupTweens::ShakeStrength(EnumItemRarity rarity) {
  switch (rarity) {
    case EnumItemRarity::Common: return 0.1f;
    case EnumItemRarity::Rare: return 0.15f;
    case EnumItemRarity::Epic: return 0.2f;
    case EnumItemRarity::Legendary: return 0.3f;
    case EnumItemRarity::Mythic: return 0.4f;
    default: return 0;
  }
}

void ItemDetailsPopupTweens::ShakeCamera(EnumItemRarity rarity) {
  if (const float strength = ShakeStrength(rarity); strength > 0) ShakeCameraBy(strength);
}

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
