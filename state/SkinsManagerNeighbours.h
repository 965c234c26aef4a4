#pragma once
// What the skins collection asks of the managers above it: the avatar
// collection, the missions' achievements and analytics. An empty slot is a
// manager that is not there: the collection skips the call, and an absent
// achievement reads as no progress. The achievements' progress is raised
// through SharedManagerNeighbours::SetAchievementProgress.
//
// The slots' rules are config/NeighbourSlot.h's. Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumCurrencyType.h"
#include "balance/types/EnumSkeleton.h"
#include "config/NeighbourSlot.h"

namespace Quenthal {

struct SkinsManagerNeighbours {
  // The achievements the collection reads and raises (EnumAchievement by
  // value); the missions check them against their enumeration.
  static constexpr int32_t FinishDailyQuestsAchievement = 5;         // EnumAchievement::FinishDailyQuests
  static constexpr int32_t UnlockCollectibleOutfitsAchievement = 13;  // EnumAchievement::UnlockCollectibleOutfits

  // The avatar of a race skin that has just become usable is unlocked.
  // filled by AvatarManager while it lives
  static inline NeighbourSlot<void(EnumSkeleton body)> UnlockAvatarFromCollectibleSkin;
  // An achievement's current progress (EnumAchievement by value).
  // filled by MissionsManager while it lives
  static inline NeighbourSlot<int32_t(int32_t achievement)> AchievementProgress;
  // Analytics: an outfit unlocked, with the class's human body, the outfit
  // index and name, what was paid and whether it came free.
  // filled by the game's start-up (game/StateServices.cpp) with ExponeaManager::OnUnlockSkin
  static inline NeighbourSlot<void(EnumSkeleton body, int32_t outfitIndex, const std::string& outfitName, int32_t cost,
                                   EnumCurrencyType currency, bool free)>
      ReportUnlockSkin;
};

}  // namespace Quenthal
