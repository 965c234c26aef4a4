#pragma once
// The level rewards' quick-fight gold factor, set for a test. The rewards are
// a component of the test's host, so the change goes with the host.

#include "balance/calculator/LevelRewards.h"

namespace Quenthal::Testing {

// The rewards with the factor set; null when the host has none.
inline GMCalculator::LevelRewards* WithQuickFightGold(float factor) {
  GMCalculator::LevelRewards* rewards = GMCalculator::LevelRewards::Instance();
  if (rewards) rewards->levelRewardsForGameplayMode[EnumGameplayMode::Quickfight].gold = factor;
  return rewards;
}

}  // namespace Quenthal::Testing
