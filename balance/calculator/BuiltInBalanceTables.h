#pragma once
// The balance rows the game ships with, used until the balance document
// replaces them. Values are the calculator's own defaults.
// Debt: the balance document's loader does not exist yet, so these rows are
// all the game has.

#include "balance/calculator/BalanceTables.h"

namespace Quenthal {

class BuiltInBalanceTables final : public IBalanceTables {
 public:
  ItemUnlockLevels UnlockLevels(EnumItemType type, EnumItemRarity rarity) const override;
};

}  // namespace Quenthal
