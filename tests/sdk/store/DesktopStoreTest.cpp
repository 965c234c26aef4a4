// The desktop store: its answers before and after a product is initialised,
// that what a test sets it to answer goes with the run-wide reset, and the
// development store's own answers a frame after InitInapps and BuyInapp.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestHost.h"
#include "sdk/store/Store.h"

namespace {

using PM::PluginManager;

class DesktopStore : public ::testing::Test {
 protected:
  // The store keeps its state in statics, so what one test sets would otherwise be seen by the
  // next.
  void TearDown() override { PluginManager::Store::Reset(); }
};

TEST_F(DesktopStore, PricesReadAsPlaceholdersUntilTheProductIsInitialised) {
  EXPECT_FALSE(PluginManager::Store::IsInappInited("Kestrune_Basic"));
  EXPECT_EQ(PluginManager::Store::GetInappPriceWithoutSpecialCharacters("Kestrune_Basic"), "0.00 USD");
  EXPECT_EQ(PluginManager::Store::GetInappFormattedPrice("Kestrune_Basic"), "") << "no price yet";
  EXPECT_EQ(PluginManager::Store::GetInappCurrencyCode("Kestrune_Basic"), "USD");

  // The three strings are the price without special characters, the formatted price and the
  // currency code, each read back by its own getter.
  PluginManager::Store::SetInappInited("Kestrune_Basic", {"4.99 EUR", "4,99 €", "EUR"});
  // An empty currency code falls back to USD, the same answer as for a product that was never
  // initialised.
  PluginManager::Store::SetInappInited("Kestrune_Small", {"0.99", "0.99", ""});
  EXPECT_TRUE(PluginManager::Store::IsInappInited("Kestrune_Basic"));
  EXPECT_EQ(PluginManager::Store::GetInappPriceWithoutSpecialCharacters("Kestrune_Basic"), "4.99 EUR");
  EXPECT_EQ(PluginManager::Store::GetInappFormattedPrice("Kestrune_Basic"), "4,99 €");
  EXPECT_EQ(PluginManager::Store::GetInappCurrencyCode("Kestrune_Basic"), "EUR");
  EXPECT_EQ(PluginManager::Store::GetInappCurrencyCode("Kestrune_Small"), "USD") << "a store without a code";
}

TEST_F(DesktopStore, WhatATestSetsGoesWithTheRunWideReset) {
  PluginManager::Store::SetSubscriptionActive("Kestrune_Basic", true);
  PluginManager::Store::SetInappInited("Kestrune_Basic", {"1 USD", "$1", "USD"});
  // No catalogue is set in this fixture; the request is simply recorded with its product and flag,
  // in the form PurchaseRequests returns.
  PluginManager::Store::BuyInapp("Kestrune_Basic", false);
  PluginManager::Store::RestoreInapps();
  EXPECT_TRUE(PluginManager::Store::IsSubscriptionActive("Kestrune_Basic"));
  EXPECT_EQ(PluginManager::Store::PurchaseRequests(),
            (std::vector<std::pair<std::string, bool>>{{"Kestrune_Basic", false}}));
  EXPECT_EQ(PluginManager::Store::RestoreRequests(), 1);

  // This is the general reset, not the store's own, so the checks below show that the store's
  // state is tied to it: subscriptions, prices and both request records are gone.
  Engine::RunWideState::Reset();
  EXPECT_FALSE(PluginManager::Store::IsSubscriptionActive("Kestrune_Basic"));
  EXPECT_FALSE(PluginManager::Store::IsInappInited("Kestrune_Basic"));
  EXPECT_TRUE(PluginManager::Store::PurchaseRequests().empty());
  EXPECT_EQ(PluginManager::Store::RestoreRequests(), 0);
}

// The development store a frame loop drives, with a catalogue of a pack at
// "4.99", a subscription at "9.99" and a product without a price, and a
// journal of the events it raises.
class DevelopmentStore : public ::testing::Test {
 protected:
  using Store = PluginManager::Store;

  // The catalogue gives a price and whether the product is a subscription; an unknown id gets an
  // empty entry, which means no price. The handlers write to this fixture's journal and capture it
  // by pointer, so they must not outlive it.
  void SetUp() override {
    Store::SetDesktopCatalogue([](const std::string& id) -> Store::DesktopProduct {
      if (id == "Kestrune_Pack") return {"4.99", false};
      if (id == "Kestrune_Basic") return {"9.99", true};
      return {};
    });
    Store::InitPurchasesSucceeded().Add(Engine::Delegate<void()>([this] { events.push_back("init"); }));
    Store::PurchaseSucceeded().Add(Engine::Delegate<void(const std::string&, const PM::PurchaseEventArgs&)>(
        [this](const std::string& id, const PM::PurchaseEventArgs& args) {
          // The id is journalled twice, once from the event's own argument and once from the
          // purchase data, so a mismatch between them would show.
          events.push_back("bought " + id + " carrying " + args.productId);
        }));
    Store::PurchaseFailed().Add(Engine::Delegate<void(const std::string&)>(
        [this](const std::string& id) { events.push_back("failed " + id); }));
    Store::SubscriptionStarted().Add(Engine::Delegate<void(const std::string&)>([this](const std::string& id) {
      // The subscription is queried inside the handler, which proves that it is already active
      // when the event is raised and not just afterwards.
      events.push_back("started " + id + (Store::IsSubscriptionActive(id) ? " active" : " inactive"));
    }));
  }
  // The events are static and outlast the fixture. They are cleared first, so no handler is left
  // pointing at a destroyed test, and the catalogue goes too, so that later tests do not get the
  // development store's answers.
  void TearDown() override {
    Store::InitPurchasesSucceeded().Clear();
    Store::PurchaseSucceeded().Clear();
    Store::PurchaseFailed().Clear();
    Store::SubscriptionStarted().Clear();
    Store::SetDesktopCatalogue({});
    Store::Reset();
    Engine::RunWideState::Reset();
  }

  // Each Step runs one frame of 0.1 seconds; the store's posted answers arrive during it.
  Engine::TestHost host{{.frameTime = 0.1f}};
  std::vector<std::string> events;
};

TEST_F(DevelopmentStore, InitialisesEveryProductOnTheNextFrameWithItsCataloguePrice) {
  Store::InitInapps({"Kestrune_Pack", "Kestrune_Basic", "Kestrune_Unpriced"});
  EXPECT_FALSE(Store::IsInappInited("Kestrune_Pack")) << "a store answers later";
  EXPECT_TRUE(events.empty());
  host.Step();
  // Three products were handed in, yet the event is raised once for the whole call.
  EXPECT_EQ(events, std::vector<std::string>{"init"});

  struct Case {
    const char* id;
    const char* withoutSpecialCharacters;
    const char* formatted;
  };
  // One catalogue price yields two forms: 4.99 becomes 4.99 USD and $4.99. The unpriced product
  // and the one never handed in show identical prices, so only IsInappInited tells them apart.
  for (const Case& c : {Case{"Kestrune_Pack", "4.99 USD", "$4.99"}, Case{"Kestrune_Basic", "9.99 USD", "$9.99"},
                        Case{"Kestrune_Unpriced", "0.00 USD", ""}, Case{"Kestrune_NotHanded", "0.00 USD", ""}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Store::IsInappInited(c.id), std::string(c.id) != "Kestrune_NotHanded");
    EXPECT_EQ(Store::GetInappPriceWithoutSpecialCharacters(c.id), c.withoutSpecialCharacters);
    EXPECT_EQ(Store::GetInappFormattedPrice(c.id), c.formatted);
    EXPECT_EQ(Store::GetInappCurrencyCode(c.id), "USD");
  }
}

TEST_F(DevelopmentStore, APurchaseSucceedsOnTheNextFrameAndASubscriptionStartsActive) {
  Store::InitInapps({"Kestrune_Pack", "Kestrune_Basic"});
  host.Step();
  // Drops the init entry so that the journal holds nothing but the answers to the purchases.
  events.clear();

  Store::BuyInapp("Kestrune_Pack", true);
  Store::BuyInapp("Kestrune_Basic", true);
  Store::BuyInapp("Kestrune_NotHanded", true);
  EXPECT_TRUE(events.empty()) << "never within the call";
  host.Step();
  // Answers come in the order of the calls. The subscription adds two entries, bought and then
  // started, before the failure of the product that was never handed in.
  EXPECT_EQ(events, (std::vector<std::string>{"bought Kestrune_Pack carrying Kestrune_Pack",
                                              "bought Kestrune_Basic carrying Kestrune_Basic",
                                              "started Kestrune_Basic active", "failed Kestrune_NotHanded"}));
  EXPECT_FALSE(Store::IsSubscriptionActive("Kestrune_Pack"));
  // The failed purchase is recorded as a request as well.
  EXPECT_EQ(Store::PurchaseRequests().size(), 3u);
}

TEST_F(DevelopmentStore, AProductSetByHandIsTheTestsToAnswer) {
  Store::InitInapps({"Kestrune_Pack"});
  host.Step();
  // Setting a product by hand takes it away from the development store, which then raises neither
  // success nor failure for it. The test would have to raise such events itself.
  Store::SetInappInited("Kestrune_Pack", {"1.00 EUR", "1,00 €", "EUR"});
  events.clear();
  Store::BuyInapp("Kestrune_Pack", true);
  host.Step();
  // A second frame makes sure that the answer is not merely late.
  host.Step();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Store::GetInappFormattedPrice("Kestrune_Pack"), "1,00 €") << "the hand-set price wins";
  EXPECT_EQ(Store::PurchaseRequests(), (std::vector<std::pair<std::string, bool>>{{"Kestrune_Pack", true}}));
}

TEST_F(DevelopmentStore, AnAnswerPostedBeforeAResetNeverLands) {
  Store::InitInapps({"Kestrune_Pack"});
  host.Step();
  Store::BuyInapp("Kestrune_Pack", true);
  // Two answers are now pending, one for the purchase and one for the second initialisation. The
  // reset has to discard both; otherwise the next frame would journal them and mark Kestrune_Basic
  // as initialised in a store that was just emptied.
  Store::InitInapps({"Kestrune_Basic"});
  events.clear();
  Engine::RunWideState::Reset();
  host.Step();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(Store::IsInappInited("Kestrune_Pack"));
  EXPECT_FALSE(Store::IsInappInited("Kestrune_Basic"));
}

}  // namespace
