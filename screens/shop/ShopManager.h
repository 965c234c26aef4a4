#pragma once
// The shop logic as the rest of the game reads it: what the player's active
// subscriptions add (fractions, 0 while none is active), how much the player
// has spent, the special offers' times and the subscription rewards waiting
// to be shown. Offers, subscriptions and spending come with the shop; until
// then every fraction is 0, the spender tier is the lowest, 1, no offer runs
// and no subscription grants anything.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "balance/calculator/RewardBonuses.h"
#include "balance/types/EnumChestType.h"
#include "config/CurrentSource.h"
#include "config/analytics/AnalyticsSources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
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

  static ShopManager* instance() { return Instance(); }

  // --- special offers ---
  // The event's special offer; graphicId names its content bundle.
  struct EventOffer {
    int32_t graphicId = 0;
  };
  static constexpr float NoOfferTime = 2000000;
  // The smallest remaining time in seconds among the running special offers
  // and the event offer; NoOfferTime when none runs.
  float GetShortestTime() const;
  // The seconds left of each running special offer and of the event offer.
  // Debt: the offers and their timers come with the shop; until then none
  // runs unless one is put here.
  std::vector<float> runningOfferTimes;
  // Raised whenever a running offer's (or the direct deals') whole seconds
  // left change.
  ::Engine::Event<> OnSpecialOfferTimeChange;
  std::optional<EventOffer> currentEventOffer;
  bool enventOfferWasShown = false;
  // A special offer added since it was last shown; -1 for none.
  int32_t justAddedSpecialOfferId = -1;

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
  // purchases were restored (SetPropertiesFromSubscriptions).
  static inline bool subscriptionIsInitialized = false;
  static inline ::Engine::RunWide runWide_{subscriptionIsInitialized};
  // The day changed since the subscriptions' daily rewards were last given.
  bool isDayChangedDirtyToSubscription = false;
  // Debt: the direct deals and the gold packs' purchase limit come with the
  // shop; these renew nothing yet.
  void SetNewDirectDeals() {}
  void SetNewPurchaseGoldPackLimit() {}
  // Once the purchases are restored, a pending day change gives the
  // subscriptions' daily rewards, once. Debt: no subscription grants a daily
  // reward yet, so only the mark is cleared.
  void HandleSubscriptionDayChanged();

  // --- subscription rewards ---
  // The avatar frame the subscriptions grant; -1 when none does.
  int32_t subscriptionAvatarFrameType = -1;
  // Rewards the subscriptions granted, waiting to be shown.
  int32_t diamondsToCollect = 0;
  int32_t goldToCollect = 0;
  std::vector<EnumChestType> listToSave;
  // Once the store has restored the purchases, works out the subscriptions'
  // perks and marks them set up. Debt: no subscription grants a perk yet,
  // so the perks stay at none.
  void SetPropertiesFromSubscriptions();
  // Saves the waiting chests with the special offers' chests, then shows
  // what waits, one popup after the other: the diamonds, the gold (each
  // paid, set to 0 and the top bar refreshed as its popup closes), then the
  // opening of the last waiting offer chest. callbackFinish runs once the
  // last has closed, at once when nothing waits. A popup that cannot be
  // shown now (no popup manager, or one of its kind already up) ends the
  // round without callbackFinish, and what it would have paid waits for
  // the next round. Debt: the survival tickets and colosseum entries the
  // subscriptions top up come with the shop.
  void ExecuteSubscriptionRewards(::Engine::Delegate<void()> callbackFinish);

  // --- special offers the fight's result brings ---
  // Debt: the offers themselves come with the shop; each call is counted.
  void AddWelcomeOffer() { ++welcomeOffersAdded; }
  void AddNewLandOffer() { ++newLandOffersAdded; }
  void AddHelpOffer() { ++helpOffersAsked; }
  int32_t welcomeOffersAdded = 0;
  int32_t newLandOffersAdded = 0;
  int32_t helpOffersAsked = 0;

 private:
  void ShowSubscriptionRewards(::Engine::Delegate<void()> callbackFinish);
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
