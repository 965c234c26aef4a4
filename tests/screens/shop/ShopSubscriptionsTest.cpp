// The subscription's perks, its daily rewards over missed days and after a
// lapse, the saved pending rewards and their presentation on the hub.

#include <gtest/gtest.h>

#include <optional>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "config/analytics/ExponeaManager.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChestPopups.h"
#include "screens/modes/ColosseumManager.h"
#include "screens/shop/IAPManager.h"
#include "state/SharedManager.h"
#include "tests/screens/shop/ShopTestFixture.h"
#include "tests/support/AnalyticsRecorder.h"

namespace {

using namespace Quenthal;

// Follows a subscription from the store's answer to the player's balance. A day change adds the
// rewards of the days due to pending chests, gold and diamonds, which are saved at once, and
// ExecuteSubscriptionRewards later pays them out popup by popup. Perks take a separate path:
// SetPropertiesFromSubscriptions recomputes them from the shop data and the active subscription.
// Both depend on the store having restored the purchases, and the saved last day decides how many
// days are owed.
constexpr const char* kBasic = "Kestrune_Basic";

// Starts each test with restored purchases and an active basic subscription, so a test has to
// switch off only the condition it is about.
class ShopSubscriptions : public Testing::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    iap = Engine::GameObject::Create("IAP")->AddComponent<IAPManager>();
    // Grants wait for this flag. While it is false a day change only leaves the day marked as
    // dirty.
    iap->_restorePurchasesSucceeded = true;
    // One day of this is worth a BigItems chest (type 5), 500 gold (currency 0) and 30 diamonds
    // (currency 1). The entry of type -1 names a chest too but grants none.
    Subscription(R"([{"contentType":2,"chestType":5},{"contentType":3,"currencyType":0,"vcQuantity":500},
        {"contentType":3,"currencyType":1,"vcQuantity":30},{"contentType":3,"currencyType":2,"vcQuantity":9},
        {"contentType":-1,"chestType":1}])");
    PM::PluginManager::Store::SetSubscriptionActive(kBasic, true);
  }
  // Replaces the shop data with a single subscription, item 0, whose rewards are the given JSON
  // array. LastDay reads the saved day of that same item.
  void Subscription(const std::string& rewards) {
    UseShopData(R"({"subscriptions":[{"itemId":0,"activity":30,"rewards":)" + rewards + "}]}");
  }
  // The day is set before the notice goes out, because the grant compares it with the saved last
  // day.
  void DayChange(int32_t day) {
    OPLUX::MultiplayerState::day = day;
    SharedManagerNeighbours::SubscriptionDayChanged();
  }
  // Gives -1 where no day has been saved, which no day used here equals.
  int32_t LastDay() { return Save().GetIntFromCore(ShopManager::LastDayKey(0), -1); }
  IAPManager* iap = nullptr;
};

TEST_F(ShopSubscriptions, ADayChangeGrantsEveryDaySinceTheLastGrant) {
  Testing::AnalyticsRecorder recorder;
  Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  // From 100 to 103 three days are due, which makes three chests, 3 * 500 = 1500 gold and 3 * 30 =
  // 90 diamonds.
  Save().SetIntFromCore(ShopManager::LastDayKey(0), 100);
  DayChange(103);
  std::vector<std::string> infos;
  for (const auto* info : recorder.Named("info")) {
    const PM::PropertyValue* title = info->own.Find("title");
    const PM::PropertyValue* message = info->own.Find("message");
    // Keeps only events that carry both texts, so other info events cannot disturb the comparison.
    // The list keeps their order, so the start has to come before the end.
    if (title && title->Text() && message && message->Text()) infos.push_back(*title->Text() + " " + *message->Text());
  }
  EXPECT_EQ(infos, (std::vector<std::string>{"GiveDailyRewardsFromSubscriptions start",
                                             "GiveDailyRewardsFromSubscriptions done"}));
  EXPECT_EQ(shop->listToSave, std::vector<EnumChestType>(3, EnumChestType::BigItems));
  EXPECT_EQ(shop->goldToCollect, 1500);
  EXPECT_EQ(shop->diamondsToCollect, 90);
  EXPECT_EQ(LastDay(), 103);
  EXPECT_FALSE(shop->isDayChangedDirtyToSubscription);
  // A grant to an active subscription also arms the one additional day that a later lapse may use.
  EXPECT_TRUE(shop->ForceDaySubRewards);

  // Closing the game before the hub shows them loses nothing.
  auto* restarted = Engine::GameObject::Create("Shop2")->AddComponent<ShopManager>();
  restarted->Init();
  EXPECT_EQ(restarted->diamondsToCollect, 90);
  EXPECT_EQ(restarted->goldToCollect, 1500);
  EXPECT_EQ(restarted->listToSave.size(), 3u);
}

TEST_F(ShopSubscriptions, AFirstGrantAfterAStartIsOneDay) {
  // No last day is saved, so there is nothing to count from: day 40 pays one day, not forty.
  DayChange(40);
  EXPECT_EQ(shop->listToSave.size(), 1u);
  EXPECT_EQ(shop->goldToCollect, 500);
  EXPECT_EQ(LastDay(), 40);
}

TEST_F(ShopSubscriptions, ASavedDayAheadOfTodayGrantsNothingAndEatsNothingLater) {
  Save().SetIntFromCore(ShopManager::LastDayKey(0), 110);
  DayChange(103);
  EXPECT_TRUE(shop->listToSave.empty());
  EXPECT_EQ(shop->goldToCollect, 0);
  EXPECT_EQ(shop->diamondsToCollect, 0);
  EXPECT_EQ(LastDay(), 110) << "the day is kept";
  // Counted from the kept 110, day 111 is one day and pays 30. Had the saved day been moved back
  // to 103, the eight days since would pay 240.
  DayChange(111);
  EXPECT_EQ(shop->diamondsToCollect, 30) << "the next real day pays in full";
}

TEST_F(ShopSubscriptions, ALapsedSubscriptionGetsOneMoreDayWhenTheSwitchAllows) {
  Save().SetIntFromCore(ShopManager::LastDayKey(0), 4);
  // The subscription is still active here, and this grant is what arms the additional day.
  DayChange(5);
  ASSERT_TRUE(shop->ForceDaySubRewards);
  PM::PluginManager::Store::SetSubscriptionActive(kBasic, false);
  // Clears the 30 just granted, so the amounts below come only from the time after the lapse.
  shop->diamondsToCollect = 0;
  DayChange(6);
  EXPECT_EQ(shop->diamondsToCollect, 30);
  // Using the additional day also disarms it, which is why day 7 adds nothing and the 30 stays.
  EXPECT_FALSE(shop->ForceDaySubRewards);
  DayChange(7);
  EXPECT_EQ(shop->diamondsToCollect, 30) << "no second extra day";
  EXPECT_TRUE(shop->isDayChangedDirtyToSubscription) << "kept for a later call";

  // Switched off remotely, the lapse gets nothing at all.
  shop->ForceDaySubRewards = true;
  remote.remote["_GAME_ADDITIONAL_SUB_DAY"] = "false";
  DayChange(8);
  EXPECT_EQ(shop->diamondsToCollect, 30);
}

TEST_F(ShopSubscriptions, NothingIsGrantedBeforeThePurchasesAreRestored) {
  iap->_restorePurchasesSucceeded = false;
  DayChange(12);
  EXPECT_EQ(shop->diamondsToCollect, 0);
  EXPECT_TRUE(shop->isDayChangedDirtyToSubscription);
  iap->_restorePurchasesSucceeded = true;
  // Called directly, without a new day: the mark left by the earlier change is enough to make the
  // grant.
  shop->HandleSubscriptionDayChanged();
  EXPECT_EQ(shop->diamondsToCollect, 30) << "the dirty day is given once the store answered";
}

TEST_F(ShopSubscriptions, ThePerksFollowTheActiveSubscriptionAndDropWhenItLapses) {
  // The list holds entries that must be left out or combined: a drop rate of type 2, a second
  // avatar frame, two entries of type 7 and one of type -1.
  Subscription(R"([{"contentType":1,"dropRateType":0,"dropRate":10},{"contentType":1,"dropRateType":3,"dropRate":20},
      {"contentType":1,"dropRateType":2,"dropRate":50},{"contentType":0,"avatar":2},{"contentType":0,"avatar":1},
      {"contentType":4,"chestTime":30},{"contentType":5,"vcQuantity":2},{"contentType":6,"vcQuantity":1},
      {"contentType":7,"dropRate":25},{"contentType":7,"dropRate":5},{"contentType":8,"vcQuantity":3},
      {"contentType":-1,"avatar":9}])");
  int avatarUpdates = 0;
  // Stands in for the avatar update, so the test can count the calls without a real avatar.
  NeighbourEntry<void()> avatar{SharedManagerNeighbours::UpdateAvatar, [&] { ++avatarUpdates; }};
  shop->SetPropertiesFromSubscriptions();
  // Percentages become shares, 10 to 0.1 and 20 to 0.2. The 50 of drop type 2 goes to neither the
  // gold nor the item bonus.
  EXPECT_FLOAT_EQ(shop->subscriptionGoldDropBonus, 0.1f);
  EXPECT_FLOAT_EQ(shop->subscriptionItemDropBonus, 0.2f);
  // Of the two frames listed, 2 and 1, the card keeps 2, and the unknown type's 9 is not taken.
  EXPECT_EQ(shop->subscriptionAvatarFrameType, 2);
  EXPECT_FLOAT_EQ(shop->subscriptionChestTimeReductionPercentage, 0.3f);
  EXPECT_EQ(shop->subscriptionTicketsForSurvivalTower, 2);
  EXPECT_EQ(shop->subscriptionFreeEntryColosseum, 1);
  // Entries of the same type add up here: 25 and 5 percent make 0.3.
  EXPECT_FLOAT_EQ(shop->subscriptionAdditionalVipPointsDropBonus, 0.3f);
  EXPECT_FLOAT_EQ(shop->subscriptionAdditionalGoldPurchase, 3);
  EXPECT_TRUE(ShopManager::subscriptionIsInitialized);
  EXPECT_EQ(avatarUpdates, 1);

  PM::PluginManager::Store::SetSubscriptionActive(kBasic, false);
  shop->SetPropertiesFromSubscriptions();
  // No frame is -1, not 0, unlike the amounts and bonuses below, whose resting value is 0.
  EXPECT_EQ(shop->subscriptionAvatarFrameType, -1);
  EXPECT_EQ(shop->subscriptionGoldDropBonus, 0);
  EXPECT_EQ(shop->subscriptionItemDropBonus, 0);
  EXPECT_EQ(shop->subscriptionChestTimeReductionPercentage, 0);
  EXPECT_EQ(shop->subscriptionTicketsForSurvivalTower, 0);
  EXPECT_EQ(shop->subscriptionAdditionalGoldPurchase, 0);
}

TEST_F(ShopSubscriptions, TheStoresRestoreWorksThePerksOutWhenItArrivesAfterInit) {
  iap->_restorePurchasesSucceeded = false;
  shop->Init();
  // Init leaves the perks open while the store has not answered. The event below then sets the
  // restore flag and works them out, with no second Init.
  EXPECT_FALSE(ShopManager::subscriptionIsInitialized);
  PM::PluginManager::Store::RestorePurchasesSucceeded().Raise();
  EXPECT_TRUE(iap->restorePurchasesSucceeded());
  EXPECT_TRUE(ShopManager::subscriptionIsInitialized);
}

TEST_F(ShopSubscriptions, AStartedSubscriptionSavesItsRewardsAndGrantsTheFirstDay) {
  Save().SetIntFromCore(ShopManager::LastDayKey(0), 3);
  // A text unlike the real rewards, so the check at the end can tell whether the recompute
  // replaced it.
  shop->SetsubscriptionForPurchase("[shown rewards]");
  int refreshed = 0;
  ShopManager::RefreshSubscriptions().Add([&] { ++refreshed; });
  // With 3 saved and today at 50, an ordinary day change would owe 47 days, or 1410 diamonds. A
  // new start pays one day and moves the saved day to 50.
  OPLUX::MultiplayerState::day = 50;
  shop->SubscriptionStarted("Kestrune_SpecialWelcomeOfferSmall");
  EXPECT_EQ(refreshed, 0) << "not a subscription";
  shop->SubscriptionStarted(kBasic);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(shop->diamondsToCollect, 30) << "one day, whatever was saved before";
  EXPECT_EQ(LastDay(), 50);
  EXPECT_EQ(Save().GetStringFromCore(ShopManager::RewardsKey(0), ""),
            ShopData()["subscriptions"][0]["rewards"].ToJson())
      << "the perks' recompute refreshes the bought text";
  // The event is static and its handler refers to the local counter, so the handler must go before
  // the test returns.
  ShopManager::RefreshSubscriptions().Clear();
}

TEST_F(ShopSubscriptions, TheHubShowsDiamondsThenGoldThenTheLastChestThenGoesOn) {
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  auto* popups = Engine::GameObject::Create("Popups")->AddComponent<VARNPopupManager>();
  // A chest that is already waiting, so the test can see where the subscription's chest is placed
  // relative to it.
  SharedManager::AddSpecialOfferChest(static_cast<int32_t>(EnumChestType::Regular));
  shop->listToSave = {EnumChestType::BigItems};
  shop->diamondsToCollect = 30;
  shop->goldToCollect = 500;
  const int32_t diamonds = shared->Diamonds();
  const float gold = shared->Gold();
  int finished = 0;
  // Shows only the first popup. Each next step runs from the hide callback of the one before, and
  // the callback given here runs last.
  shop->ExecuteSubscriptionRewards([&] { ++finished; });

  // Each popup's hide callback, as if the player closed it.
  const auto close = [&](EnumPopup expected, std::optional<RewardClaimPopupController::RewardType> reward = {},
                         int64_t quantity = 0) {
    ASSERT_FALSE(popups->Queue().empty());
    // Copied out of the queue, since the queue is cleared before the callback is used.
    const PopupAction action = popups->Queue().back();
    EXPECT_EQ(action.PopupType, expected);
    if (reward) {
      const auto* claim = action.ArgumentsAs<RewardClaimPopupRequest>();
      ASSERT_NE(claim, nullptr);
      EXPECT_EQ(claim->rewardType, *reward);
      EXPECT_EQ(claim->rewardQuantity, quantity);
    }
    // Cleared before the callback, because the callback queues the next popup and clearing
    // afterwards would remove it.
    popups->Clear();
    action.CallbackHide.InvokeIfSet();
  };
  close(EnumPopup::RewardClaim, RewardClaimPopupController::RewardType::Diamond, 30);
  EXPECT_EQ(shared->Diamonds(), diamonds + 30);
  EXPECT_FLOAT_EQ(shared->Gold(), gold) << "gold waits for its own popup";
  // Each amount leaves the save as it is paid: a quit here keeps only the gold to come.
  EXPECT_EQ(Save().GetIntFromCore("subscriptionPendingDiamonds", -1), 0);
  EXPECT_EQ(Save().GetIntFromCore("subscriptionPendingGold", -1), 500);
  close(EnumPopup::RewardClaim, RewardClaimPopupController::RewardType::Gold, 500);
  EXPECT_FLOAT_EQ(shared->Gold(), gold + 500);
  // Both amounts are paid, but a chest is still to be opened, so the hub does not go on yet.
  EXPECT_EQ(finished, 0);
  ASSERT_FALSE(popups->Queue().empty());
  const auto* chest = popups->Queue().back().ArgumentsAs<ChestOpenPopupRequest>();
  ASSERT_NE(chest, nullptr);
  // The subscription's chests go in front of the queue; the popup opens its
  // last chest first.
  EXPECT_EQ(SharedManager::specialOffertChestSave(),
            (std::vector<int32_t>{static_cast<int32_t>(EnumChestType::BigItems), static_cast<int32_t>(EnumChestType::Regular)}));
  EXPECT_EQ(chest->chestType, EnumChestType::Regular);
  EXPECT_TRUE(chest->isBought);
  close(EnumPopup::OpenChest);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(shop->diamondsToCollect, 0);
  EXPECT_EQ(shop->goldToCollect, 0);
  EXPECT_EQ(Save().GetStringFromCore(ShopManager::PendingChestsKey, "?"), "") << "the chests moved to the queue";
}

TEST_F(ShopSubscriptions, PresentingTopsTicketsAndEntriesUpToTheirLimitsNeverDown) {
  // The free entries live in the colosseum manager, so one has to exist for the presentation to
  // fill.
  auto* colosseum = Engine::GameObject::Create("Colosseum")->AddComponent<ColosseumManager>();
  shop->subscriptionFreeEntryColosseum = 1;
  // The tower's daily limit is 3 and the subscription's extra tickets.
  const struct {
    // With 2 extra tickets the limit is 5: 1 rises to 5, while 7 is above it and stays. Without
    // extras the limit is 3, so 2 rises to 3 and 5 stays. Entries rise to 1 in the same way, and 4
    // stays 4.
    int32_t extraTickets, tickets, ticketsAfter, entries, entriesAfter;
  } cases[] = {{2, 1, 5, 0, 1}, {2, 5, 5, 1, 1}, {2, 7, 7, 4, 4}, {0, 5, 5, 0, 1}, {0, 2, 3, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tickets) + " tickets, " + std::to_string(c.extraTickets) + " extra");
    shop->subscriptionTicketsForSurvivalTower = c.extraTickets;
    SurvivalTowerManager::Instance()->SetTickets(c.tickets);
    colosseum->SetfreeEntriesLeft(c.entries);
    // No rewards are pending and no callback is given, so the call's effect here is the topping up
    // alone.
    shop->ExecuteSubscriptionRewards({});
    EXPECT_EQ(SurvivalTowerManager::Instance()->tickets(), c.ticketsAfter);
    EXPECT_EQ(colosseum->freeEntriesLeft(), c.entriesAfter);
  }
  remote.remote["_GAME_SURVIVAL_TOWER_TICKETS_PER_DAY"] = "4";
  // The remote 4 replaces the usual 3 and the extra ticket still comes on top, so both the limit
  // and the refill from 0 reach 5.
  shop->subscriptionTicketsForSurvivalTower = 1;
  SurvivalTowerManager::Instance()->SetTickets(0);
  EXPECT_EQ(SurvivalTowerManager::Instance()->ticketsLimit(), 5) << "the remote amount and the extra ticket";
  shop->ExecuteSubscriptionRewards({});
  EXPECT_EQ(SurvivalTowerManager::Instance()->tickets(), 5);
}

}  // namespace
