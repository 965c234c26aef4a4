#include "balance/calculator/Items.h"

#include <fmt/format.h>

#include "balance/calculator/BalanceTables.h"
#include "balance/calculator/CalculatorObject.h"
#include "engine/core/Debug.h"

namespace Quenthal::GMCalculator {

Items* Items::Instance() { return CalculatorComponent(instance_); }

int Items::GetUnlockLevel(EnumClass enumClass, EnumItemType itemType, EnumItemRarity rarity) const {
  if (itemType < EnumItemType::Helmet || itemType > EnumItemType::AdditionalGear) return 0;
  if (rarity < EnumItemRarity::Common || rarity > EnumItemRarity::Mythic) {
    Engine::Debug::LogError(fmt::format("Items: no unlock level for rarity {}.", static_cast<int>(rarity)));
    return 0;
  }
  const ItemUnlockLevels levels = BalanceTables::Current().UnlockLevels(itemType, rarity);
  switch (enumClass) {
    case EnumClass::WeaponShield:
    case EnumClass::Spearman:
    case EnumClass::Paladin: return levels.unlockLevelWarrior;
    case EnumClass::Assassin:
    case EnumClass::Archer:
    case EnumClass::Shinobi: return levels.unlockLevelArcher;
    case EnumClass::Reaper:
    case EnumClass::Mage: return levels.unlockLevelMage;
    default: return 0;
  }
}

}  // namespace Quenthal::GMCalculator
