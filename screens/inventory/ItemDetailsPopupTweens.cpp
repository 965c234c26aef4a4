#include "screens/inventory/ItemDetailsPopupTweens.h"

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

}  // namespace Quenthal
