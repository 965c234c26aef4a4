#pragma once
// The balance rows of items: one row per slot and rarity with its level-0
// statistic and growth, the item parts a reward grants, the story levels at
// which the row unlocks per class group and its extra effects; and what
// creating a mythic item of a slot requires. The balance document writes
// these fields in place, so their names and order are the document's.

#include <map>
#include <utility>
#include <vector>

#include "balance/types/ItemStatEnums.h"

namespace Quenthal {

// One extra effect: valueBase at level 0, increasePerLevel added per level,
// held within valueBase to valueMax.
struct ValuesItemEffects {
  EnumItemStat type = EnumItemStat::HP;
  int valueBase = 0;
  int valueMax = 0;
  float increasePerLevel = 0;
  bool operator==(const ValuesItemEffects&) const = default;
};

struct ValuesItemStatistics {
  float baseQuantityMin = 0;
  float baseQuantityMax = 0;
  // Only the weapon rows' value is read, for every slot.
  float quantityModifierPerLevel = 0;
  int baseStatistic = 0;
  // A fraction of the previous level's value.
  float increasePerLevel = 0;
  // Levels added to an enemy item's level beyond the end of its table.
  int enemyLevelTransition = 0;
  int maxIncreasePerLevel = 0;
  int unlockLevelWarrior = 0;  // WeaponShield, Spearman, Paladin
  int unlockLevelArcher = 0;   // Assassin, Archer, Shinobi
  int unlockLevelMage = 0;     // Reaper, Mage
  std::vector<ValuesItemEffects> effects;
  bool operator==(const ValuesItemStatistics&) const = default;
};

struct MythicRequirement {
  int costInDiamonds = 0;
  // The legendary item level the mythic forge shows as required.
  int legendaryLevelNeeded = 0;
  // In the recipe's own order, which the forge shows: a map would sort the
  // race and boss resources together by their enum values.
  std::vector<std::pair<ItemResourceType, int>> itemRecipe;
};

}  // namespace Quenthal
