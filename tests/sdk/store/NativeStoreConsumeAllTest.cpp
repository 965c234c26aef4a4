// The native store service's ConsumeAll over the development store: every
// stored purchase that is neither a subscription nor consumed is consumed,
// once, so that it can be bought again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "sdk/store/GooglePlayStoreService.h"
#include "sdk/store/Store.h"
#include "tests/support/LogCapture.h"

namespace {

using Store = PM::PluginManager::Store;

// The purchases live in Store's static state, not in the fixture, so the tests here share one
// store and depend on TearDown to empty it between them.
class NativeStoreConsumeAll : public ::testing::Test {
 protected:
  // The second field of a product marks a subscription, so Kestrune_Basic is the only one. Any
  // other id gets a price as well, even one never passed to InitInapps, so a purchase cannot fail
  // for want of a catalogue entry.
  void SetUp() override {
    Store::SetDesktopCatalogue([](const std::string& id) -> Store::DesktopProduct {
      if (id == "Kestrune_Basic") return {"9.99", true};
      return {"4.99", false};
    });
  }
  // The catalogue, the store and the run-wide state are static and outlive the fixture, so each is
  // put back here.
  void TearDown() override {
    Store::SetDesktopCatalogue({});
    Store::Reset();
    Engine::RunWideState::Reset();
  }
  // Which stored purchases are consumed, "product:consumed" each, oldest first.
  static std::vector<std::string> Consumed() {
    std::vector<std::string> seen;
    for (const auto& p : Store::StoredPurchases()) seen.push_back(p.productId + (p.consumed ? ":consumed" : ":owned"));
    return seen;
  }

  Engine::TestHost host{{.frameTime = 0.1f}};
  Quenthal::Testing::LogCapture log;
};

TEST_F(NativeStoreConsumeAll, ConsumesTheOwnedPurchasesButNoSubscriptionAndLogsItself) {
  Store::InitInapps({"Kestrune_Pack", "Kestrune_Coins", "Kestrune_Basic", "Kestrune_NoAds"});
  host.Step();
  Store::BuyInapp("Kestrune_Pack", false);
  Store::BuyInapp("Kestrune_Coins", true);
  Store::BuyInapp("Kestrune_Basic", false);
  Store::BuyInapp("Kestrune_NoAds", false);
  // This id is missing from the InitInapps list, so the purchase fails and the stored list stays
  // at four entries.
  Store::BuyInapp("Kestrune_Unknown", false);
  host.Step();
  ASSERT_EQ(Consumed(), (std::vector<std::string>{"Kestrune_Pack:owned", "Kestrune_Coins:consumed",
                                                  "Kestrune_Basic:owned", "Kestrune_NoAds:owned"}))
      << "a consumable is consumed as it is bought; a failed purchase is not stored";
  const auto& stored = Store::StoredPurchases();
  EXPECT_NE(stored[0].purchaseToken, stored[3].purchaseToken) << "each purchase has a token of its own";

  QZSDK::NativeStore::Android::GooglePlayStoreService service;
  // Buying the consumable already consumed it, so lines from the purchases are dropped first. What
  // the log holds below then comes from ConsumeAll alone.
  log.Clear();
  service.ConsumeAll();
  EXPECT_TRUE(log.Contains("GooglePlayStoreService::ConsumeAll"));
  EXPECT_EQ(Consumed(), (std::vector<std::string>{"Kestrune_Pack:consumed", "Kestrune_Coins:consumed",
                                                  "Kestrune_Basic:owned", "Kestrune_NoAds:consumed"}));
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Store: purchase Kestrune_Pack consumed"), 1u);
  EXPECT_FALSE(log.Contains("Kestrune_Coins consumed")) << "consumed already";
  EXPECT_TRUE(Store::IsSubscriptionActive("Kestrune_Basic"));

  // On this second run Pack and NoAds are already consumed and Basic is still a subscription, so
  // all four entries are passed over.
  log.Clear();
  service.ConsumeAll();
  EXPECT_FALSE(log.Contains(" consumed")) << "nothing left to consume";
}

TEST_F(NativeStoreConsumeAll, APurchaseIsConsumedOnlyByItsOwnToken) {
  Store::InitInapps({"Kestrune_Pack", "Kestrune_Basic"});
  host.Step();
  Store::BuyInapp("Kestrune_Pack", false);
  Store::BuyInapp("Kestrune_Basic", false);
  host.Step();
  const std::string token = Store::StoredPurchases()[0].purchaseToken;
  // The wrong token is tried before the right one. The success with the right token further down
  // shows that a refused attempt leaves the purchase owned.
  EXPECT_FALSE(Store::ConsumePurchase("Kestrune_Pack", token + "x"));
  // The token passed is the subscription's own, so the refusal comes from the kind of product and
  // not from a mismatch.
  EXPECT_FALSE(Store::ConsumePurchase("Kestrune_Basic", Store::StoredPurchases()[1].purchaseToken))
      << "a subscription is never consumed";
  EXPECT_TRUE(Store::ConsumePurchase("Kestrune_Pack", token));
  EXPECT_FALSE(Store::ConsumePurchase("Kestrune_Pack", token)) << "only once";

  // Store::Reset is not called here: the run-wide reset alone has to empty the list.
  Engine::RunWideState::Reset();
  EXPECT_TRUE(Store::StoredPurchases().empty()) << "no test's purchases reach the next";
}

}  // namespace
