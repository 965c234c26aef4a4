#pragma once
// The clan popup's raid view. For now its rule for the reward of a raid boss
// level, which the paid-entry price and the mailbox use too.

#include "engine/core/RunWide.h"
#include <cstdint>

#include "combat/records/Enemies.h"

namespace Quenthal {

class ClanViewRaidsController {
 public:
  // The table's own row for a level it holds. Beyond the table the last two
  // rows are extended in a straight line, diamonds capped by remote
  // "_GAME_BOSS_RAID_MAX_DIAMONDS_REWARD_CAP" (400), gold not; the other
  // fields stay 0.
  static GMCalculator::Enemies::RaidData getRaidDataRewards(int32_t level);
  // A clan boss result while the clan popup is open. Debt: the raids view
  // comes with the clan screens; until then the last one is kept.
  static void UpdateRaidStatistics(int32_t score, bool isBossKilled) {
    lastRaidScore = score;
    lastRaidBossKilled = isBossKilled;
  }
  static inline int32_t lastRaidScore = 0;
  static inline bool lastRaidBossKilled = false;
  static inline ::Engine::RunWide runWide_{lastRaidScore, lastRaidBossKilled};
};

}  // namespace Quenthal
