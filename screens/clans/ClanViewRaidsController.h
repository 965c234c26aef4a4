#pragma once
// The clan popup's raid view. For now its rule for the reward of a raid boss
// level, which the paid-entry price and the mailbox use too.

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
};

}  // namespace Quenthal
