// The desktop store: its answers before and after a product is initialised,
// and that what a test sets it to answer goes with the run-wide reset.

#include <gtest/gtest.h>

#include "engine/core/RunWide.h"
#include "sdk/store/Store.h"

namespace {

using PM::PluginManager;

class DesktopStore : public ::testing::Test {
 protected:
  void TearDown() override { PluginManager::Store::Reset(); }
};

TEST_F(DesktopStore, PricesReadAsPlaceholdersUntilTheProductIsInitialised) {
  EXPECT_FALSE(PluginManager::Store::IsInappInited("Kestrune_Basic"));
  EXPECT_EQ(PluginManager::Store::GetInappPriceWithoutSpecialCharacters("Kestrune_Basic"), "0.00 USD");
  EXPECT_EQ(PluginManager::Store::GetInappFormattedPrice("Kestrune_Basic"), "") << "no price yet";
  EXPECT_EQ(PluginManager::Store::GetInappCurrencyCode("Kestrune_Basic"), "USD");

  PluginManager::Store::SetInappInited("Kestrune_Basic", {"4.99 EUR", "4,99 €", "EUR"});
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
  PluginManager::Store::BuyInapp("Kestrune_Basic", false);
  PluginManager::Store::RestoreInapps();
  EXPECT_TRUE(PluginManager::Store::IsSubscriptionActive("Kestrune_Basic"));
  EXPECT_EQ(PluginManager::Store::PurchaseRequests(),
            (std::vector<std::pair<std::string, bool>>{{"Kestrune_Basic", false}}));
  EXPECT_EQ(PluginManager::Store::RestoreRequests(), 1);

  Engine::RunWideState::Reset();
  EXPECT_FALSE(PluginManager::Store::IsSubscriptionActive("Kestrune_Basic"));
  EXPECT_FALSE(PluginManager::Store::IsInappInited("Kestrune_Basic"));
  EXPECT_TRUE(PluginManager::Store::PurchaseRequests().empty());
  EXPECT_EQ(PluginManager::Store::RestoreRequests(), 0);
}

}  // namespace
