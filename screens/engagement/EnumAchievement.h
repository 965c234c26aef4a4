#pragma once
// The achievement kinds that features advance; the value is the
// achievement's index in the missions' data set and saves. Only the kinds
// the game reports so far are named; the rest come with the missions.

#include <cstdint>

namespace Quenthal {

enum class EnumAchievement : int32_t {
  UpgradeLegendaryToLevel = 1,
  FinishDailyQuests = 5,
  UseSkill = 6,
  UpgradeTalismanTo = 7,
  ReachTotalTrophies = 10,
  CollectGold = 12,
  UnlockCollectibleOutfits = 13,
  GetStarsUpToLevel = 22,
};

}  // namespace Quenthal
