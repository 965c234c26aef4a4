#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/analytics/ShopEnums.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "screens/chests/ChestManager.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/XPLevelManager.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopManager.h"
#include "tests/support/StandInRecorders.h"

namespace {

using namespace Quenthal;

class EconomyStandIn : public ::testing::Test {
 protected:
  template <class T>
  T* Create() {
    return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
  }
  Engine::TestHost host;
};

// Callers reach the hub's stand-ins through their instances: a recording
// fake in a stand-in's place gets every request, with its arguments.
TEST_F(EconomyStandIn, HudRequestsReachWhatStandsInTheInstanceWithTheirArguments) {
  auto* hud = Create<Testing::RecordingTopHUDController>();
  auto* tweens = Create<Testing::RecordingTopHUDTweens>();
  auto* menu = Create<Testing::RecordingMenuManager>();
  hud->tweensController = tweens;
  ASSERT_EQ(TopHUDController::Instance(), hud);
  ASSERT_EQ(MenuManager::Instance(), menu);
  TopHUDController::Instance()->DisableDiamondsButton(false, true);
  TopHUDController::Instance()->DisableDiamondsButton(true, false);
  ASSERT_EQ(hud->diamondsButtonRequests.size(), 2u);
  EXPECT_FALSE(hud->diamondsButtonRequests[0].disableColliderOnly);
  EXPECT_TRUE(hud->diamondsButtonRequests[0].disablePlusSign);
  EXPECT_TRUE(hud->diamondsButtonRequests[1].disableColliderOnly);
  EXPECT_FALSE(hud->diamondsButtonRequests[1].disablePlusSign);
  TopHUDController::Instance()->tweensController->SetCurreciesZOrderOnTop();
  EXPECT_EQ(tweens->currenciesOnTop, 1);
  MenuManager::Instance()->UpdateTopHUD(true);
  MenuManager::Instance()->UpdateTopHUD();
  EXPECT_EQ(menu->hudUpdates, (std::vector<bool>{true, false}));
}

TEST_F(EconomyStandIn, ChestRefreshesReachWhatStandsInTheInstance) {
  Create<ChestManager>()->RefreshOnPassiveSkills();  // the stand-in's own: nothing yet
  auto* chests = Create<Testing::RecordingChestManager>();
  ASSERT_EQ(ChestManager::Instance(), chests);
  EXPECT_EQ(chests->refreshes, 0);
  ChestManager::Instance()->RefreshOnPassiveSkills();
  ChestManager::Instance()->RefreshOnPassiveSkills();
  EXPECT_EQ(chests->refreshes, 2);
}

TEST_F(EconomyStandIn, ShopWithoutSubscriptionsOrProducts) {
  auto* shop = Create<ShopManager>();
  EXPECT_EQ(shop->subscriptionGoldDropBonus, 0.0f);
  EXPECT_EQ(shop->subscriptionItemDropBonus, 0.0f);
  EXPECT_EQ(shop->subscriptionChestTimeReductionPercentage, 0.0f);
  EXPECT_EQ(shop->GetSpenderLevel(false), 1);
  auto* iap = Create<IAPManager>();
  EXPECT_FALSE(iap->isIAPReady);
  EXPECT_TRUE(IAPManager::IAPMapOffers.empty() && IAPManager::IAPMapDiamonds.empty() &&
              IAPManager::IAPMapSubscription.empty() && IAPManager::IAPMapRubies.empty() &&
              IAPManager::IAPMapEventCurrency.empty());
}

// Analytics send the member names and the store keys its products by them:
// every member is listed once, in order, under its own value.
template <class T>
void ExpectConsecutiveNamedMembers(size_t count) {
  const auto& entries = EnumNames<T>::entries;
  ASSERT_EQ(entries.size(), count);
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(static_cast<size_t>(entries[i].value), i) << entries[i].name;
}

TEST(ShopEnums, OffersAndPacksAnswerTheirNames) {
  ExpectConsecutiveNamedMembers<EnumSpecialOffers>(38);
  ExpectConsecutiveNamedMembers<EnumDiamondPackTypes>(15);
  EXPECT_EQ(EnumName(EnumSpecialOffers::welcomeOfferSmall), "welcomeOfferSmall");
  EXPECT_EQ(EnumName(EnumSpecialOffers::offerNewLandSpender1), "offerNewLandSpender1");
  EXPECT_EQ(EnumName(EnumSpecialOffers::offerEventSpender5), "offerEventSpender5");
  EXPECT_EQ(static_cast<int>(EnumSpecialOffers::offerEventSpender5), 27);
  EXPECT_EQ(EnumName(EnumSpecialOffers::offerHelpShinobiBig), "offerHelpShinobiBig");
  EXPECT_EQ(EnumName(EnumDiamondPackTypes::biggerWhaleDouble), "biggerWhaleDouble");
  EXPECT_EQ(EnumName(EnumDiamondPackTypes::free), "free");
  EXPECT_EQ(EnumName(static_cast<EnumDiamondPackTypes>(15)), "");
}

}  // namespace
