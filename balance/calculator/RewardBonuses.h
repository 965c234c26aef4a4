#pragma once
// The bonus factors other features add to the rewards the calculator works
// out: the shop subscription's (fractions), the VIP level's (percentages)
// and the best PvP league's (a fraction). A factor whose owner does not
// exist, or that its owner does not list, adds nothing (0).

#include "balance/types/BonusType.h"

namespace Quenthal::GMCalculator {

struct RewardBonuses {
  static float SubscriptionGoldDrop();
  static float SubscriptionItemDrop();
  static float VipPercent(BonusType bonus);
  // The bonus of the league at the player's best league index.
  static float BestLeague();
};

}  // namespace Quenthal::GMCalculator
