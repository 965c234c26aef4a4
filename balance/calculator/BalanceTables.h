#pragma once
// The balance rows that the item formulas read, behind one narrow
// interface. Until the balance document is loaded the built-in rows answer
// (BuiltInBalanceTables); tests install their own. Rows exist for the
// rarities Common to Mythic, the four item slots and the seven tiers only:
// the formulas check their arguments before they ask.

#include <memory>

#include "balance/types/ItemEnums.h"

namespace Quenthal {

// The highest passed story level from which the items of one row unlock,
// per class group.
struct ItemUnlockLevels {
  int unlockLevelWarrior = 0;  // WeaponShield, Spearman, Paladin
  int unlockLevelArcher = 0;   // Assassin, Archer, Shinobi
  int unlockLevelMage = 0;     // Reaper, Mage
};

class IBalanceTables {
 public:
  virtual ~IBalanceTables() = default;

  virtual ItemUnlockLevels UnlockLevels(EnumItemType type, EnumItemRarity rarity) const = 0;
};

class BalanceTables {
 public:
  // The installed tables, or the built-in rows when none are.
  static const IBalanceTables& Current();
  // Null goes back to the built-in rows.
  static void Set(std::shared_ptr<const IBalanceTables> tables);
};

}  // namespace Quenthal
