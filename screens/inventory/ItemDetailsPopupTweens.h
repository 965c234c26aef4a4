#pragma once
// The item details screen's animation class: its entrance, the upgrade and
// evolve particles and the camera shake by rarity. The particles and the
// shake come with the screen's effects and do nothing yet (virtual, so a test
// can record them).
// Main thread.

#include "balance/types/ItemEnums.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ItemDetailsPopupTweens : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenPopup(EnumTweenDirection direction);

  virtual void ParticlesPlayUpgradeFlow() {}
  virtual void ParticlesPlayEvolveFlow() {}
  // Stronger for higher rarities; a rarity outside Common to Mythic does not
  // shake.
  void ShakeCamera(EnumItemRarity rarity);
  // The strength of the shake for a rarity; 0 for none.
  static float ShakeStrength(EnumItemRarity rarity);

 protected:
  virtual void ShakeCameraBy(float /*strength*/) {}
};

}  // namespace Quenthal
