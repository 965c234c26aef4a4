// The shop's subscription set-up and its waiting rewards, as the hub's
// entry asks for them, and the answer with no special offer running.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"

namespace {

using namespace Quenthal;

// Checks when the shop takes over the subscriptions, what becomes of rewards still waiting, and
// what it reports while no offer runs. It builds on the cloud save fixture alone and creates the
// purchase manager only where a test needs it, so each missing partner can be tried in turn.
class SubscriptionRewards : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
  }
  ShopManager* shop = nullptr;
};

TEST_F(SubscriptionRewards, TheSubscriptionsAreSetUpOnlyOnceThePurchasesAreRestored) {
  shop->SetPropertiesFromSubscriptions();
  // The flag is static and so shared by all managers; this check also relies on it being false at
  // the start.
  EXPECT_FALSE(ShopManager::subscriptionIsInitialized) << "no purchase manager";
  auto* iap = Engine::GameObject::Create("IAP")->AddComponent<IAPManager>();
  shop->SetPropertiesFromSubscriptions();
  EXPECT_FALSE(ShopManager::subscriptionIsInitialized) << "not restored yet";
  // Set by hand in place of a real restore, this is the last condition the set-up waits for.
  iap->_restorePurchasesSucceeded = true;
  shop->SetPropertiesFromSubscriptions();
  EXPECT_TRUE(ShopManager::subscriptionIsInitialized);
  EXPECT_EQ(shop->subscriptionAvatarFrameType, -1) << "no subscription grants a frame";
}

TEST_F(SubscriptionRewards, WaitingChestsJoinTheSavedOnesAndWhatCannotBeShownWaitsWithoutAnAnswer) {
  int finished = 0;
  shop->ExecuteSubscriptionRewards([&] { ++finished; });
  EXPECT_EQ(finished, 1) << "nothing waiting: at once";

  // A chest saved beforehand shows that the waiting ones are added to the saved list and do not
  // replace it.
  SharedManager::AddSpecialOfferChest(static_cast<int32_t>(EnumChestType::Sponsor));
  shop->listToSave = {EnumChestType::Regular, EnumChestType::Big};
  shop->diamondsToCollect = 30;
  shop->ExecuteSubscriptionRewards([&] { ++finished; });
  EXPECT_TRUE(shop->listToSave.empty());
  std::vector<int32_t> saved = SharedManager::specialOffertChestSave();
  // Both lists are sorted, so the order in which chests are saved is not part of the check.
  std::sort(saved.begin(), saved.end());
  std::vector<int32_t> expected{static_cast<int32_t>(EnumChestType::Regular), static_cast<int32_t>(EnumChestType::Big),
                                static_cast<int32_t>(EnumChestType::Sponsor)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(saved, expected);
  // No popup manager: the hub would ask again at once if it heard back.
  EXPECT_EQ(finished, 1);
  // The chests could be moved to the save without a popup, but the diamonds could not be shown, so
  // their amount stays for a later call.
  EXPECT_EQ(shop->diamondsToCollect, 30) << "unpaid rewards keep waiting";
}

TEST_F(SubscriptionRewards, WithNoOfferRunningTheShortestTimeIsTheNoOfferMark) {
  // With no timer to compare, a fixed mark is returned that callers must not read as seconds left.
  EXPECT_EQ(shop->GetShortestTime(), 2000000);
  EXPECT_EQ(shop->justAddedSpecialOfferId, -1);
  EXPECT_FALSE(shop->currentEventOffer);
}

}  // namespace
