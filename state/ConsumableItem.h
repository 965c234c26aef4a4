#pragma once
// One potion kind as the player holds it: its texts, the potions owned and
// ever brewed, the passive level the brewed count has reached (0 to 10) with
// its bonus and the brewed count of the next level, the bonus of drinking one
// before a fight, and the resources one brew spends. Bonuses are fractions
// (0.01 is 1 %). ConsumableItemsManager holds one per kind.

#include <cstdint>
#include <map>
#include <string>

#include "balance/types/ItemStatEnums.h"
#include "state/ConsumableItemType.h"

namespace Quenthal {

struct ConsumableItem {
  ConsumableItemType type = ConsumableItemType::None;
  std::string nameID;
  std::string descriptionID;
  int32_t quantity = 0;
  int32_t createdConsumableItemCount = 0;
  int32_t currentPassiveBonusLevel = 0;
  // The brewed count at which the next level comes; the last level's count
  // once the last level is reached.
  int32_t consumableItemsNeededToNextLevel = 0;
  float currentPassiveBonus = 0.0f;
  float activeBonus = 0.0f;
  std::map<ItemResourceType, int32_t> itemRecipe;
};

}  // namespace Quenthal
