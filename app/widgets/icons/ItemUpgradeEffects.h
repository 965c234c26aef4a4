#pragma once
// The item details screen's effects that an item card plays at the peak of
// its upgrade or evolve flash: the screen's particles and its camera shake.
// The details screen is the current source while it lives (set when
// created, cleared when destroyed); with none the card plays no effects.
// Main thread.

#include "balance/types/ItemEnums.h"

namespace Quenthal {

class IItemUpgradeEffects {
 public:
  // The evolve or the upgrade particles, then the shake for the rarity.
  virtual void PlayUpgradeEffects(bool evolve, EnumItemRarity rarity) const = 0;

 protected:
  ~IItemUpgradeEffects() = default;
};

}  // namespace Quenthal
