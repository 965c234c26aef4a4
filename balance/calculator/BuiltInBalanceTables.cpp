#include "balance/calculator/BuiltInBalanceTables.h"

#include <array>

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

constexpr std::array<int, 5> kEvolveCost = {5, 4, 3, 2, 2};
constexpr std::array<float, 7> kItemQuantityDividers = {1.8f, 1.8f, 1.8f, 1.8f, 1.8f, 1.8f, 1.8f};

}  // namespace

ItemUnlockLevels BuiltInBalanceTables::UnlockLevels(EnumItemType type, EnumItemRarity rarity) const {
  const int slot = static_cast<int>(type);
  return kUnlockLevels[slot >= 0 && slot < 4 ? slot : 0][RarityRow(rarity)];
}

ValuesBaseItemModifiers BuiltInBalanceTables::ItemQuantityCurve(EnumItemRarity) const {
  // Every rarity grows its part cost along the same curve.
  return {2.0f, 1.1f};
}

float BuiltInBalanceTables::ItemQuantityDivider(EnumItemTiers tier) const {
  const int index = static_cast<int>(tier);
  return kItemQuantityDividers[index >= 0 && index < 7 ? index : 0];
}

int BuiltInBalanceTables::EvolveCost(EnumItemRarity rarity) const { return kEvolveCost[RarityRow(rarity)]; }

}  // namespace Quenthal
