#include "balance/calculator/BuiltInBalanceTables.h"

namespace Quenthal {
namespace {

// Rows by rarity Common .. Mythic; anything else reads row 0.
int RarityRow(EnumItemRarity rarity) {
  const int row = static_cast<int>(rarity) - static_cast<int>(EnumItemRarity::Common);
  return row >= 0 && row < 5 ? row : 0;
}

// By slot (Helmet, Armor, Weapon, AdditionalGear), then rarity.
constexpr ItemUnlockLevels kUnlockLevels[4][5] = {
    {{0, 0, 0}, {1, 0, 3}, {0, 7, 8}, {12, 11, 0}, {120, 120, 120}},     // Helmet
    {{0, 0, 0}, {0, 1, 2}, {5, 6, 6}, {10, 0, 11}, {120, 120, 120}},     // Armor
    {{0, 0, 0}, {2, 3, 0}, {7, 0, 10}, {60, 12, 13}, {120, 120, 120}},   // Weapon
    {{0, 0, 0}, {4, 4, 5}, {8, 9, 0}, {0, 14, 15}, {120, 120, 120}},     // AdditionalGear
};


}  // namespace

ItemUnlockLevels BuiltInBalanceTables::UnlockLevels(EnumItemType type, EnumItemRarity rarity) const {
  const int slot = static_cast<int>(type);
  return kUnlockLevels[slot >= 0 && slot < 4 ? slot : 0][RarityRow(rarity)];
}


}  // namespace Quenthal
