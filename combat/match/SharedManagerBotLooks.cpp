// The look of a generated bot's hero: a race drawn from the player's story
// progress, so bots keep pace with the tiers the player has reached.

#include <algorithm>

#include "balance/types/EnumClass.h"
#include "balance/utils/Converters.h"
#include "combat/records/StoryManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

int32_t SharedManager::GetQuickMatchSkeletonID(int32_t classValue) {
  // Paladin and Shinobi have only their human body.
  if (classValue > static_cast<int32_t>(EnumClass::Mage)) return Converters::SkeletonIDByTierAndClass(0, classValue);
  const int32_t roll = RandomInt(0, 100);
  const int32_t threshold = std::clamp(StoryManager::LastPassedLevelMain() % 10 * 10, 25, 40);
  const int32_t tier = LastAvailableTier();
  const int32_t drawnTier =
      roll > threshold ? RandomInt(0, std::clamp(tier + 2, 2, 6)) : std::clamp(tier + 1, 1, 6);
  return Converters::SkeletonIDByTierAndClass(drawnTier, classValue);
}

}  // namespace Quenthal
