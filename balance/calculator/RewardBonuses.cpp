#include "balance/calculator/RewardBonuses.h"

#include <cstddef>

#include "net/server/LeagueConfig.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"

namespace Quenthal::GMCalculator {

float RewardBonuses::SubscriptionGoldDrop() {
  const ShopManager* shop = ShopManager::Instance();
  return shop ? shop->subscriptionGoldDropBonus : 0.0f;
}

float RewardBonuses::SubscriptionItemDrop() {
  const ShopManager* shop = ShopManager::Instance();
  return shop ? shop->subscriptionItemDropBonus : 0.0f;
}

float RewardBonuses::VipPercent(BonusType bonus) {
  const VipManager* vip = VipManager::Current();
  if (!vip) return 0.0f;
  const auto found = vip->bonuses.find(bonus);
  return found == vip->bonuses.end() ? 0.0f : found->second;
}

float RewardBonuses::BestLeague() {
  const auto config = OPLUX::LeagueCalculator::Config();
  const int32_t league = SharedManager::bestLeague();
  if (!config || league < 0 || static_cast<size_t>(league) >= config->leagues.size()) return 0.0f;
  return config->leagues[static_cast<size_t>(league)].Bonus;
}

}  // namespace Quenthal::GMCalculator
