// The shop and VIP managers, above the rules, are the reward bonuses'
// sources only while they are the current ones.

#include "balance/calculator/RewardBonuses.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"

namespace {

using namespace Quenthal;
using GMCalculator::RewardBonuses;

class RewardBonusSources : public ::testing::Test {
 protected:
  Engine::TestHost host;
};

TEST_F(RewardBonusSources, TheNewestShopManagerCountsUntilItEnds) {
  EXPECT_EQ(RewardBonuses::SubscriptionGoldDrop(), 0.0f);
  auto* older = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
  older->subscriptionGoldDropBonus = 0.1f;
  older->subscriptionItemDropBonus = 0.2f;
  EXPECT_EQ(RewardBonuses::SubscriptionGoldDrop(), 0.1f);
  EXPECT_EQ(RewardBonuses::SubscriptionItemDrop(), 0.2f);

  auto* newer = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
  newer->subscriptionGoldDropBonus = 0.3f;
  EXPECT_EQ(RewardBonuses::SubscriptionGoldDrop(), 0.3f);
  // The older one ending leaves the current one in place.
  Engine::Object::Destroy(older->GetGameObject());
  host.Step();
  EXPECT_EQ(RewardBonuses::SubscriptionGoldDrop(), 0.3f);
  // As the shop's own Instance, none is current once the newest has ended.
  Engine::Object::Destroy(newer->GetGameObject());
  host.Step();
  EXPECT_EQ(ShopManager::Instance(), nullptr);
  EXPECT_EQ(RewardBonuses::SubscriptionGoldDrop(), 0.0f);
}

TEST_F(RewardBonusSources, TheVipLevelsBenefitsCountWhileItsManagerLives) {
  EXPECT_EQ(RewardBonuses::VipPercent(BonusType::AdditionalGoldPercentage), 0.0f);
  VipManager* vip = VipManager::Instance();
  vip->bonuses[BonusType::AdditionalGoldPercentage] = 15;
  vip->bonuses.erase(BonusType::AdditionalItemsPercentage);
  EXPECT_EQ(RewardBonuses::VipPercent(BonusType::AdditionalGoldPercentage), 15.0f);
  // A kind the level does not list adds nothing.
  EXPECT_EQ(RewardBonuses::VipPercent(BonusType::AdditionalItemsPercentage), 0.0f);

  Engine::Object::Destroy(vip->GetGameObject());
  host.Step();
  EXPECT_EQ(VipManager::Current(), nullptr);
  EXPECT_EQ(RewardBonuses::VipPercent(BonusType::AdditionalGoldPercentage), 0.0f);
}

}  // namespace
