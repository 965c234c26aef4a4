/*
 * Asks the current owner of each bonus at the moment of the call and keeps no copy, so a changed
 * subscription, VIP level or league counts from the next call on.
 */
#include "balance/calculator/RewardBonuses.h"

#include <cstddef>

#include "balance/calculator/LeagueConfig.h"
#include "config/CurrentSource.h"

namespace Quenthal::GMCalculator {

float RewardBonuses::SubscriptionGoldDrop() {
  const auto* shop = CurrentSource<ISubscriptionBonuses>::Get();
  return shop ? shop->SubscriptionGoldDropBonus() : 0.0f;
}

float RewardBonuses::SubscriptionItemDrop() {
  const auto* shop = CurrentSource<ISubscriptionBonuses>::Get();
  return shop ? shop->SubscriptionItemDropBonus() : 0.0f;
}

float RewardBonuses::SubscriptionChestTimeReduction() {
  const auto* shop = CurrentSource<ISubscriptionBonuses>::Get();
  return shop ? shop->SubscriptionChestTimeReduction() : 0.0f;
}

float RewardBonuses::VipPercent(BonusType bonus) {
  const auto* vip = CurrentSource<IVipBonuses>::Get();
  return vip ? vip->VipBonus(bonus).value_or(0.0f) : 0.0f;
}

float RewardBonuses::BestLeague() {
  const auto config = OPLUX::LeagueCalculator::Config();
  const int32_t league = OPLUX::LeagueCalculator::BestLeague();
  // The sign is tested before the cast, since -1 as size_t would become a huge index. Both limits
  // matter because the league table can be shorter than the index.
  if (!config || league < 0 || static_cast<size_t>(league) >= config->leagues.size()) return 0.0f;
  return config->leagues[static_cast<size_t>(league)].Bonus;
}

}  // namespace Quenthal::GMCalculator
