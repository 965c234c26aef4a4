#pragma once
// The bonus factors other features add to the rewards the calculator works
// out: the shop subscription's (fractions), the VIP level's (percentages)
// and the best PvP league's (a fraction). A factor whose owner does not
// exist, or that its owner does not list, adds nothing (0).
//
// The shop manager and the VIP manager live above the rules: each sets
// itself as the source while it is the current one and clears it when it
// ends. Main thread.

#include <optional>

#include "balance/types/BonusType.h"

namespace Quenthal::GMCalculator {

// What the active subscriptions add to drops, as fractions.
class ISubscriptionBonuses {
 public:
  virtual ~ISubscriptionBonuses() = default;
  virtual float SubscriptionGoldDropBonus() const = 0;
  virtual float SubscriptionItemDropBonus() const = 0;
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
  static float VipPercent(BonusType bonus);
  // The bonus of the league at the player's best league index.
  static float BestLeague();

  static void SetSubscriptionSource(const ISubscriptionBonuses& source) { subscription_ = &source; }
  // Only the source set is cleared: a newer one stays.
  static void ClearSubscriptionSource(const ISubscriptionBonuses& source) {
    if (subscription_ == &source) subscription_ = nullptr;
  }
  static void SetVipSource(const IVipBonuses& source) { vip_ = &source; }
  static void ClearVipSource(const IVipBonuses& source) {
    if (vip_ == &source) vip_ = nullptr;
  }

 private:
  // Not owned: each source clears itself before it ends.
  static inline const ISubscriptionBonuses* subscription_ = nullptr;
  static inline const IVipBonuses* vip_ = nullptr;
};

}  // namespace Quenthal::GMCalculator
