#pragma once
// The shop logic as the rest of the game reads it: what the player's active
// subscriptions add (fractions, 0 while none is active) and how much the
// player has spent. Subscriptions and spending come with the shop; until then
// every fraction is 0 and the spender tier is the lowest, 1.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>

#include "balance/calculator/RewardBonuses.h"
#include "config/CurrentSource.h"
#include "config/analytics/AnalyticsSources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class ShopManager : public ::Engine::Behaviour,
                    public ::Engine::SceneSingleton<ShopManager>,
                    private GMCalculator::ISubscriptionBonuses,
                    private IShopSpending {
 public:
  // The current shop manager is also the rewards' subscription source and
  // the analytics' spending source.
  ShopManager() {
    CurrentSource<GMCalculator::ISubscriptionBonuses>::Set(*this);
    CurrentSource<IShopSpending>::Set(*this);
  }
  ~ShopManager() override {
    CurrentSource<GMCalculator::ISubscriptionBonuses>::Clear(*this);
    CurrentSource<IShopSpending>::Clear(*this);
  }

  // Extra gold and items the chest and reward formulas add to 1.
  float subscriptionGoldDropBonus = 0;
  float subscriptionItemDropBonus = 0;
  // The part of a chest's refill time the subscription takes off.
  float subscriptionChestTimeReductionPercentage = 0;
  int32_t spenderValue = 0;

  // The spender tier, 1 to 5.
  int32_t GetSpenderLevel(bool /*flag*/) const { return 1; }
  // Reads the shop's offers, limits and subscriptions from the save.
  void Init();

  // --- the day change ---
  // Set once the shop has applied its subscription state after the
  // purchases were restored. Debt: the subscriptions come with the shop, so
  // nothing sets it yet.
  static inline bool subscriptionIsInitialized = false;
  static inline ::Engine::RunWide runWide_{subscriptionIsInitialized};
  // The day changed since the subscriptions' daily rewards were last given.
  bool isDayChangedDirtyToSubscription = false;
  // Debt: the direct deals, the gold packs' purchase limit and the
  // subscriptions' daily rewards come with the shop; these renew nothing yet.
  void SetNewDirectDeals() {}
  void SetNewPurchaseGoldPackLimit() {}
  void HandleSubscriptionDayChanged() {}

  // --- special offers the fight's result brings ---
  // Debt: the offers themselves come with the shop; each call is counted.
  void AddWelcomeOffer() { ++welcomeOffersAdded; }
  void AddNewLandOffer() { ++newLandOffersAdded; }
  void AddHelpOffer() { ++helpOffersAsked; }
  int32_t welcomeOffersAdded = 0;
  int32_t newLandOffersAdded = 0;
  int32_t helpOffersAsked = 0;

 private:
  float SubscriptionGoldDropBonus() const override { return subscriptionGoldDropBonus; }
  float SubscriptionItemDropBonus() const override { return subscriptionItemDropBonus; }
  float SubscriptionChestTimeReduction() const override { return subscriptionChestTimeReductionPercentage; }
  int32_t SpenderValue() const override { return spenderValue; }
  int32_t SpenderLevel() const override { return GetSpenderLevel(false); }
  NeighbourEntry<void()> initEntry_{SharedManagerNeighbours::ShopInit, [this] { Init(); }};
  NeighbourEntry<bool()> subscriptionEntry_{SharedManagerNeighbours::SubscriptionInitialized,
                                            [] { return subscriptionIsInitialized; }};
  NeighbourEntry<void()> directDealsEntry_{SharedManagerNeighbours::SetNewDirectDeals, [this] { SetNewDirectDeals(); }};
  NeighbourEntry<void()> goldPackEntry_{SharedManagerNeighbours::SetNewPurchaseGoldPackLimit,
                                        [this] { SetNewPurchaseGoldPackLimit(); }};
  NeighbourEntry<void()> subscriptionDayEntry_{SharedManagerNeighbours::SubscriptionDayChanged, [this] {
    isDayChangedDirtyToSubscription = true;
    HandleSubscriptionDayChanged();
  }};
};

}  // namespace Quenthal
