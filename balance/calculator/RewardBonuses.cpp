#include "balance/calculator/RewardBonuses.h"

#include <cstddef>

#include "net/server/LeagueConfig.h"
#include "state/SharedManager.h"

namespace Quenthal::GMCalculator {

float RewardBonuses::SubscriptionGoldDrop() { return subscription_ ? subscription_->SubscriptionGoldDropBonus() : 0.0f; }

float RewardBonuses::SubscriptionItemDrop() { return subscription_ ? subscription_->SubscriptionItemDropBonus() : 0.0f; }

float RewardBonuses::VipPercent(BonusType bonus) { return vip_ ? vip_->VipBonus(bonus).value_or(0.0f) : 0.0f; }

float RewardBonuses::BestLeague() {
  const auto config = OPLUX::LeagueCalculator::Config();
  const int32_t league = SharedManager::bestLeague();
  if (!config || league < 0 || static_cast<size_t>(league) >= config->leagues.size()) return 0.0f;
  return config->leagues[static_cast<size_t>(league)].Bonus;
}

}  // namespace Quenthal::GMCalculator
