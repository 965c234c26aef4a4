/*
 * Checks how the chest, shop and purchase managers behave when created alone on a bare engine
 * host, and that the shop enums keep their names and numbering. The fixture gives each test its
 * own host, and components are attached to new objects on it. The enum test needs no host, because
 * it only reads the static name tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/analytics/ShopEnums.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "screens/chests/ChestManager.h"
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
    // The type name only labels the object. Each call makes a separate object, so two managers
    // made in one test do not share one.
    return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
  }
  Engine::TestHost host;
};

TEST_F(EconomyStandIn, ChestRefreshesReachWhatStandsInTheInstance) {
  Create<ChestManager>()->RefreshOnPassiveSkills();  // the stand-in's own: nothing yet
  auto* chests = Create<Testing::RecordingChestManager>();
  // The recorder was created second, so this shows that a later manager takes over the instance.
  // It is an ASSERT because the refreshes below go through that instance and would otherwise be
  // counted elsewhere.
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
}

// Analytics send the member names and the store keys its products by them:
// every member is listed once, in order, under its own value.
template <class T>
void ExpectConsecutiveNamedMembers(size_t count) {
  const auto& entries = EnumNames<T>::entries;
  ASSERT_EQ(entries.size(), count);
  // Comparing value with index catches gaps, duplicates and reordering at once: the entry at index
  // 27 must have value 27.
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
  // Fifteen members take the values 0 to 14, so 15 is the first value without a name and must
  // answer an empty string.
  EXPECT_EQ(EnumName(static_cast<EnumDiamondPackTypes>(15)), "");
}

}  // namespace
