#pragma once
// The bonus factors other features add to the rewards the calculator works
// out: the shop subscription's (fractions), the VIP level's (percentages)
// and the best PvP league's (a fraction). A factor whose owner does not
// exist, or that its owner does not list, adds nothing (0).
//
// The shop manager and the VIP manager live above the rules: the current
// one of each answers through CurrentSource. Main thread.

#include <optional>

#include "balance/types/BonusType.h"

namespace Quenthal::GMCalculator {

// What the active subscriptions add to drops, as fractions.
class ISubscriptionBonuses {
 public:
  virtual ~ISubscriptionBonuses() = default;
  virtual float SubscriptionGoldDropBonus() const = 0;
  virtual float SubscriptionItemDropBonus() const = 0;
  // The part of a chest's refill time the subscription takes off.
  virtual float SubscriptionChestTimeReduction() const = 0;
  // The survival tower's extra tickets a day.
  virtual int32_t SubscriptionTicketsForSurvivalTower() const { return 0; }
};

// The current VIP level's benefit of a kind, a percentage; none when the
// level does not list it.
class IVipBonuses {
 public:
  virtual ~IVipBonuses() = default;
  virtual std::optional<float> VipBonus(BonusType bonus) const = 0;
};

struct RewardBonuses {
  static float SubscriptionGoldDrop();
  static float SubscriptionItemDrop();
  static float SubscriptionChestTimeReduction();
  static float VipPercent(BonusType bonus);
  // The bonus of the league at the player's best league index.
  static float BestLeague();
};

}  // namespace Quenthal::GMCalculator
