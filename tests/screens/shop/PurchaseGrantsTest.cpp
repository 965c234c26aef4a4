// What a succeeded store purchase grants and reports: diamond packs from
// their section of the shop data with the VIP bonus, offers with the spender
// cost, ruby packs, the subscription's report, and the purchase's own steps.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/device/PlayerPrefs.h"
#include "screens/shop/ShopPopupController.h"
#include "tests/screens/shop/PurchaseTestFixture.h"
#include "tests/screens/shop/ShopTestVip.h"

namespace {

using namespace Quenthal;

// The tests drive a purchase at two depths: HandleIAPReward runs just the grant and its reports,
// while StoreSucceeds goes through the whole success, with the purchase count, the ad block, the
// indicator and the save. The fixture takes the checkout's place behind CheckoutBuySuccess, so a
// test can see how often it was told, of which product, and can make it throw.
class PurchaseGrants : public Testing::PurchaseFixture {
 protected:
  void SetUp() override {
    PurchaseFixture::SetUp();
    // Installed after the base SetUp and dropped before the base TearDown. The callback captures
    // this fixture, so it must not outlast it.
    checkout_ = std::make_unique<NeighbourEntry<void(const std::string&)>>(IAPManager::CheckoutBuySuccess,
                                                                         [this](const std::string& productId) {
      ++checkouts;
      checkoutProducts.push_back(productId);
      // Thrown after the counting, so a test can still see that the checkout was reached.
      if (checkoutThrows) throw std::runtime_error("the checkout went mid-purchase");
    });
  }
  void TearDown() override {
    checkout_.reset();
    PurchaseFixture::TearDown();
  }
  // Both diamond sections, each with its own numbers, so a read of the wrong one shows.
  void DiamondSections(int32_t medium, int32_t mediumDouble) {
    // Replaces the whole shop data with these two packs. Their spender values differ as well, 5
    // and 7, so a mix-up of the sections shows there even where the diamonds would agree.
    UseShopData(R"({"diamondPacks":{"medium":{"itemId":1,"quantityDiamondsInPack":)" + std::to_string(medium) +
                R"(,"spenderValue":5}},"doubleOfferDiamondPacks":{"mediumDouble":{"itemId":8,)"
                R"("quantityDiamondsInPack":)" + std::to_string(mediumDouble) + R"(,"spenderValue":7}}})");
  }
  int32_t checkouts = 0;
  std::vector<std::string> checkoutProducts;
  // Makes the next checkout calls fail in the middle of a grant.
  bool checkoutThrows = false;

 private:
  std::unique_ptr<NeighbourEntry<void(const std::string&)>> checkout_;
};

TEST_F(PurchaseGrants, ADiamondPackReadsItsOwnSectionAndOnlyTheDoubleOneReportsAnOfferInteraction) {
  const struct {
    const char* productId;
    const char* name;
    int32_t diamonds;
    int32_t spenderValue;
    bool offerInteraction;
  } cases[] = {
      {"Kestrune_DiamondsMediumPackDouble", "mediumDouble", 200, 7, true},
      {"Kestrune_DiamondsMediumPack", "medium", 100, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.productId);
    // Both sections are present in each round, so reading the wrong one gives the other pack's 100
    // or 200 and not simply nothing.
    DiamondSections(100, 200);
    recorder().Clear();
    shared->SetDiamonds(0);
    // All the counters start from zero in each round; otherwise the second pack's 5 would be
    // judged on top of the first one's 7.
    shop->spenderValue = 0;
    vip->SetVipPoints(0);
    checkouts = 0;
    checkoutProducts.clear();

    iap->HandleIAPReward(c.productId);
    EXPECT_EQ(shared->Diamonds(), c.diamonds);
    EXPECT_EQ(checkoutProducts, std::vector<std::string>{c.productId}) << "the checkout hears which product it was";
    EXPECT_EQ(shop->spenderValue, c.spenderValue);
    // A dollar brings 100 VIP points, counted on the rounded price: 3.99 becomes 4, and 4 gives
    // 400.
    EXPECT_EQ(vip->vipPoints(), 400) << "3.99 rounds to 4 dollars";
    EXPECT_EQ(checkouts, 1);
    EXPECT_EQ(Property("payment", "type"), "Diamonds");
    EXPECT_EQ(Property("payment", "productId"), c.name);
    EXPECT_EQ(Property("payment", "base_cost"), "3.99");
    EXPECT_EQ(Property("payment", "gross_amount"), "0.00 USD") << "the store's placeholder, unchanged";
    EXPECT_EQ(Property("payment", "currency"), "USD");
    EXPECT_EQ(Property("payment", "source"), "") << "no shop over the hub";
    // The recorder was cleared for this round, so an interaction found here belongs to this
    // purchase.
    EXPECT_EQ(recorder().Last("offer_interaction") != nullptr, c.offerInteraction);
    if (c.offerInteraction) {
      EXPECT_EQ(Property("offer_interaction", "source"), "NewSpecialOfferPopup");
      EXPECT_EQ(Property("offer_interaction", "offerType"), "DiamondPack");
    }
    EXPECT_EQ(Property("reward", "source"), "INAPP");
  }
}

TEST_F(PurchaseGrants, PackDiamondsTakeTheVipBonusAndEndOnAMultipleOfFive) {
  // The bonus comes first and the result is then cut down to a multiple of five: 500 with 10 per
  // cent is 550, 333 becomes 330 and not the nearer 335, and 4 becomes 0.
  const struct {
    int32_t quantity;
    int32_t vipPercent;
    int32_t granted;
  } cases[] = {{500, 10, 550}, {333, 0, 330}, {4, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.quantity) + " at " + std::to_string(c.vipPercent) + "%");
    // The double section gets 0, so diamonds taken from it by mistake would show.
    DiamondSections(c.quantity, 0);
    SetVipDiamondBonus(c.vipPercent);
    shared->SetDiamonds(0);
    iap->HandleIAPReward("Kestrune_DiamondsMediumPack");
    EXPECT_EQ(shared->Diamonds(), c.granted);
  }
}

TEST_F(PurchaseGrants, AnOffersBaseCostRaisesTheBestCostOnlyWhenHigherAndTheOfferIsGranted) {
  // "Kestrune_EventSpender3" is offerEventSpender3, built in at 19.99.
  const struct {
    int32_t before;
    int32_t after;
  } cases[] = {{10, 19}, {0, 19}, {25, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    UseShopData(R"({"specialOffers":{"offerEventSpender3":{"itemId":25,"availabilityTime":100,"spenderValue":3,)"
                R"("rewards":[{"contentType":"virtualCurrency","currencyType":"rubies","quantity":6}]}}})");
    Save().SetIntFromCore(ShopManager::CurrentCostValueKey, c.before);
    shared->SetRubies(0);
    recorder().Clear();
    iap->HandleIAPReward("Kestrune_EventSpender3");
    // The default of -1 keeps a missing key from looking like a stored cost.
    EXPECT_EQ(Save().GetIntFromCore(ShopManager::CurrentCostValueKey, -1), c.after);
    EXPECT_EQ(shared->Rubies(), 6) << "the offer's contents";
    EXPECT_EQ(Property("payment", "type"), "SpecialOffer");
    EXPECT_EQ(Property("payment", "productId"), "offerEventSpender3");
    EXPECT_EQ(Property("offer_interaction", "source"), "Shop") << "no offer popup on the stack";
    EXPECT_EQ(Property("offer_interaction", "offerType"), "SpecialOffer");
  }
  // The counter is not reset between the rounds, so each of the three purchases must have told the
  // checkout once.
  EXPECT_EQ(checkouts, 3);
}

TEST_F(PurchaseGrants, TheSubscriptionIsOnlyReportedItsRewardsComeWhenItStarts) {
  shared->SetDiamonds(0);
  shared->SetRubies(0);
  vip->SetVipPoints(0);
  iap->HandleIAPReward("Kestrune_Basic");
  EXPECT_EQ(Property("payment", "type"), "Subscription");
  EXPECT_EQ(Property("payment", "productId"), "basic");
  EXPECT_EQ(Property("payment", "source"), "shop_popup");
  // The payment is reported, but diamonds, rubies, VIP points and the checkout all stay untouched;
  // a grant here would come on top of the one at the subscription's start.
  EXPECT_EQ(shared->Diamonds(), 0);
  EXPECT_EQ(shared->Rubies(), 0);
  EXPECT_EQ(vip->vipPoints(), 0);
  EXPECT_EQ(checkouts, 0);
}

TEST_F(PurchaseGrants, RubyPacksGrantTheirFixedRubiesWithVipPointsAndAReport) {
  // The points go with the rubies at 50 for each: 10 rubies bring 500 points and 200 bring 10000.
  const struct {
    const char* productId;
    const char* name;
    int32_t rubies;
    int32_t vipPoints;
  } cases[] = {
      {"Kestrune_SmallRubiesPack", "smallRubies", 10, 500},
      {"Kestrune_MediumRubiesPack", "mediumRubies", 20, 1000},
      {"Kestrune_LargeRubiesPack", "largeRubies", 100, 5000},
      {"Kestrune_MonstrousRubiesPack", "monstrousRubies", 200, 10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.productId);
    shared->SetRubies(0);
    vip->SetVipPoints(0);
    iap->HandleIAPReward(c.productId);
    EXPECT_EQ(shared->Rubies(), c.rubies);
    EXPECT_EQ(vip->vipPoints(), c.vipPoints);
    EXPECT_EQ(Property("payment", "type"), "Rubies");
    EXPECT_EQ(Property("payment", "productId"), c.name);
  }
  // One call for each of the four packs, summed over the whole loop.
  EXPECT_EQ(checkouts, 4);
}

TEST_F(PurchaseGrants, AShopOpenedOverTheHubNamesItsCauseAsThePaymentsSource) {
  auto* shopPopup = Engine::GameObject::Create("Shop")->AddComponent<ShopPopupController>();
  shopPopup->cause = EnumShopCause::Hud_gems;
  // The cause stays Hud_gems in both rounds and only the shop's location changes, so an empty
  // source in the second shows that the location decides whether the cause is reported.
  const struct {
    EnumShopLocation location;
    const char* source;
  } cases[] = {{EnumShopLocation::MainMenu, "Hud_gems"}, {EnumShopLocation::Popup, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    shopPopup->currentPopupLocation = c.location;
    iap->HandleIAPReward("Kestrune_SmallRubiesPack");
    EXPECT_EQ(Property("payment", "source"), c.source);
  }
}

TEST_F(PurchaseGrants, ASucceededPurchaseIsCountedGrantedBlocksAdsHidesTheIndicatorAndSaves) {
  DiamondSections(100, 200);
  shared->SetDiamonds(0);
  indicator->SetActive(true);
  // Counts are compared with their value beforehand, so the test does not depend on what the
  // fixture's setup has already counted or saved.
  const int32_t purchases = shared->allPurchases();
  const size_t saves = SettledSaves();
  // Goes in by the store's success and not by HandleIAPReward, since the count, the ad block and
  // the indicator belong to the steps around the grant.
  StoreSucceeds("Kestrune_DiamondsMediumPack");
  EXPECT_EQ(shared->allPurchases(), purchases + 1);
  EXPECT_EQ(shared->Diamonds(), 100);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(PM::PluginManager::AdsBlockedKey, 0), 1);
  EXPECT_FALSE(indicator->ActiveSelf());
  // Asks for more saves than before, not for an exact number, as one purchase may write more than
  // once.
  EXPECT_GT(SettledSaves(), saves);
}

TEST_F(PurchaseGrants, AGrantThatThrowsHalfWayStillEndsThePurchaseAndSavesWhatItGranted) {
  DiamondSections(100, 200);
  shared->SetDiamonds(0);
  indicator->SetActive(true);
  // The checkout is told after the diamonds are added, so throwing there stops the grant with part
  // of it already done.
  checkoutThrows = true;
  const size_t saves = SettledSaves();
  StoreSucceeds("Kestrune_DiamondsMediumPack");
  EXPECT_EQ(shared->Diamonds(), 100) << "granted before the throw";
  EXPECT_EQ(checkouts, 1);
  // The steps after the grant have to run in spite of the throw: the ads are blocked, the
  // indicator goes away and the save happens, or the player would lose diamonds already paid for.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(PM::PluginManager::AdsBlockedKey, 0), 1);
  EXPECT_FALSE(indicator->ActiveSelf());
  // Saves are held during the grant. A lock left on by the throw would keep later progress from
  // being written as well.
  EXPECT_FALSE(Save().Save_Lock()) << "the held saves are let go";
  EXPECT_GT(SettledSaves(), saves);
}

TEST_F(PurchaseGrants, AnIdOfNoTableIsCountedAndSavedButGrantsNothing) {
  shared->SetDiamonds(0);
  shared->SetRubies(0);
  vip->SetVipPoints(0);
  const int32_t purchases = shared->allPurchases();
  const size_t saves = SettledSaves();
  // The store did take this purchase, so it is counted and saved even though no table knows what
  // to grant for it.
  StoreSucceeds("Kestrune_SomethingElse");
  EXPECT_EQ(shared->allPurchases(), purchases + 1);
  EXPECT_GT(SettledSaves(), saves);
  EXPECT_EQ(shared->Diamonds(), 0);
  EXPECT_EQ(shared->Rubies(), 0);
  EXPECT_EQ(vip->vipPoints(), 0);
  // Without a known product there is nothing to report either, so no payment event may go out.
  EXPECT_EQ(recorder().Last("payment"), nullptr);
  EXPECT_EQ(checkouts, 0);
}

TEST_F(PurchaseGrants, ASuccessThatNamesAnotherProductInItsArgumentsGrantsNothing) {
  DiamondSections(100, 200);
  shared->SetDiamonds(0);
  const int32_t purchases = shared->allPurchases();
  // Raised by hand so that the two names can differ: the event speaks of the medium pack, its
  // arguments of another.
  Store::PurchaseSucceeded().Raise("Kestrune_DiamondsMediumPack",
                                   PM::PurchaseEventArgs{"Kestrune_DiamondsBiggerWhalePack"});
  EXPECT_EQ(shared->Diamonds(), 0);
  // Unlike an unknown id, the mismatch is turned away before the count, so the number of purchases
  // stays the same too.
  EXPECT_EQ(shared->allPurchases(), purchases);
}

}  // namespace
