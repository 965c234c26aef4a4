#pragma once
// The game's side of every real-money purchase: it maps each thing sold
// (special offers, diamond packs, the subscription, ruby packs, event-currency
// packs) to its store product id, asks the plug-in manager's store for prices
// and purchases, listens to the store's events and grants what a succeeded
// purchase bought, with its analytics reports.
//
// Rules it keeps:
//   - Only the store's success event for a product grants it, and what it
//     grants comes from the product id and the shop data set, never from an
//     amount the purchase carries. A failure only reports.
//   - A card waiting for its price holds one PriceUpdate: at most one
//     subscription to the store's products event, run once, dropped with the
//     card.
//   - The store's restore events set whether purchases are restored, a
//     failure too; an answer counted without the store's word (the desktop's)
//     keeps an earlier success. The game state's repeated set-up clears both.
//   - Every handler on the store's static events goes with the manager.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "config/NeighbourSlot.h"
#include "config/analytics/ShopEnums.h"
#include "config/binding/PluginManagerBindingNeighbours.h"
#include "config/binding/StoreProductIds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/SceneSingleton.h"
#include "screens/shop/ShopPackEnums.h"
#include "state/SharedManagerNeighbours.h"

namespace PM {
struct PurchaseEventArgs;
}  // namespace PM

namespace Quenthal {

class IAPManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<IAPManager> {
 public:
  // A card's wait for the store to load its products, so that it can ask for
  // its price again: one subscription at most, whatever number of times the
  // card asks; it runs the card's callback once and ends, and it ends with
  // its holder, so a card that is gone is never called.
  class PriceUpdate {
   public:
    explicit PriceUpdate(::Engine::Delegate<void()> updatePrice = {}) : updatePrice_(std::move(updatePrice)) {}
    ~PriceUpdate() { Drop(); }
    PriceUpdate(const PriceUpdate&) = delete;
    PriceUpdate& operator=(const PriceUpdate&) = delete;

    void SetCallback(::Engine::Delegate<void()> updatePrice) { updatePrice_ = std::move(updatePrice); }
    // Subscribes to the store's products event unless already subscribed.
    void Wait();
    void Drop();
    bool IsWaiting() const;
    const ::Engine::LifetimeGuard& Guard() const { return guard_; }

   private:
    ::Engine::Delegate<void()> Handler();
    void OnProductsInitialised();
    ::Engine::Delegate<void()> updatePrice_;
    ::Engine::LifetimeGuard guard_;
  };

  IAPManager() = default;
  ~IAPManager() override;

  static IAPManager* instance() { return Instance(); }

  // Subscribes the handlers to the store's eight events; a second call
  // changes nothing. Called once by the plug-in binding.
  virtual void InitInApps();
  // Asks the store to restore the player's purchases; its success shows a
  // toast on the hub.
  virtual void RestorePurchases();

  // ===== [Readiness] =====
  bool isIAPReady = false;
  bool IsIapsReady() const { return isIAPReady; }
  bool _restorePurchasesSucceeded = false;
  // Also true while the cloud flag the mailbox's support command writes is.
  bool restorePurchasesSucceeded() const;
  void SetrestorePurchasesSucceeded(bool value) { _restorePurchasesSucceeded = value; }
  // The store has answered a restore, successfully or not: what waits for
  // the restore waits for this, so a failed one holds nothing up for ever.
  bool _restorePurchasesFinished = false;
  bool restorePurchasesFinished() const { return _restorePurchasesFinished; }
  // A restore counted as answered; an earlier success stays known through a
  // false here (the store's own failure event clears it, OnRestoreFailed).
  void OnRestorePurchasesFinished(bool succeeded) {
    if (succeeded) _restorePurchasesSucceeded = true;
    _restorePurchasesFinished = true;
  }

  // ===== [Product tables] =====
  // The binding hands the forward tables to the store; these are the same
  // tables as config/binding/StoreProductIds.h's.
  static inline std::map<EnumSpecialOffers, std::string>& IAPMapOffers = StoreProductIds::Offers;
  static inline std::map<EnumDiamondPackTypes, std::string>& IAPMapDiamonds = StoreProductIds::Diamonds;
  static inline std::map<int32_t, std::string>& IAPMapSubscription = StoreProductIds::Subscription;
  static inline std::map<int32_t, std::string>& IAPMapRubies = StoreProductIds::Rubies;
  static inline std::map<int32_t, std::string>& IAPMapEventCurrency = StoreProductIds::EventCurrency;
  static inline std::map<std::string, EnumSpecialOffers>& IAPMapOffersReversed = StoreProductIds::OffersReversed;
  static inline std::map<std::string, EnumDiamondPackTypes>& IAPMapDiamondsReversed =
      StoreProductIds::DiamondsReversed;
  static inline std::map<std::string, int32_t>& IAPMapSubscriptionReversed = StoreProductIds::SubscriptionReversed;
  static inline std::map<std::string, int32_t>& IAPMapRubiesReversed = StoreProductIds::RubiesReversed;
  static inline std::map<std::string, int32_t>& IAPMapEventCurrencyReversed = StoreProductIds::EventCurrencyReversed;

  // The product id of a kind; empty for one that has none (the free pack).
  static std::string ProductId(EnumSpecialOffers value);
  static std::string ProductId(EnumDiamondPackTypes value);
  static std::string ProductId(EnumSubscriptionTypes value);
  static std::string ProductId(EnumRubiesPackTypes value);
  static std::string ProductId(EnumEventCurrencyPackTypes value);
  // Rubies a ruby pack grants.
  static int32_t RubiesInPack(EnumRubiesPackTypes value);

  // ===== [Prices] =====
  // The store's price without special characters: the amount, a blank and
  // the currency code ("0.00 USD" until the store has loaded the product).
  static std::string GetPrice(EnumSpecialOffers value);
  static std::string GetPrice(EnumDiamondPackTypes value);
  static std::string GetPrice(EnumSubscriptionTypes value);
  static std::string GetPrice(EnumRubiesPackTypes value);
  static std::string GetPrice(EnumEventCurrencyPackTypes value);
  // The store's display price; while the store answers nothing usable ("",
  // "0", "$", "0.00", "0.00 USD") the empty text, and updatePrice waits for
  // the store's products to ask again.
  static std::string GetFormattedPrice(EnumSpecialOffers value, PriceUpdate& updatePrice);
  static std::string GetFormattedPrice(EnumDiamondPackTypes value, PriceUpdate& updatePrice);
  static std::string GetFormattedPrice(EnumSubscriptionTypes value, PriceUpdate& updatePrice);
  static std::string GetFormattedPrice(EnumRubiesPackTypes value, PriceUpdate& updatePrice);
  static std::string GetFormattedPrice(EnumEventCurrencyPackTypes value, PriceUpdate& updatePrice);
  static bool IsMissingPrice(std::string_view text);

  // ===== [Purchases] =====
  // Starts the store's purchase behind the loading indicator; a product the
  // store has not initialised starts nothing, answers callback(false) and
  // hides the indicator. The result comes later through the store's events.
  void BuyIAP(const std::string& productId, bool isConsumable, ::Engine::Delegate<void(bool)> callback = {});
  void BuyIAP(EnumSpecialOffers value) { BuyIAP(ProductId(value), true); }
  void BuyIAP(EnumDiamondPackTypes value) { BuyIAP(ProductId(value), true); }
  void BuyIAP(EnumSubscriptionTypes value) { BuyIAP(ProductId(value), true); }
  void BuyIAP(EnumRubiesPackTypes value) { BuyIAP(ProductId(value), true); }
  void BuyIAP(EnumEventCurrencyPackTypes value) { BuyIAP(ProductId(value), true); }

  // A succeeded purchase: counted, granted, ads blocked, indicator hidden, saved.
  void HandlePurchaseSucceded(const std::string& productId);
  // The grant and reports of a bought product; an id of no table grants nothing.
  void HandleIAPReward(const std::string& productId);
  // A failed purchase: reported, indicator hidden, saved.
  void HandlePurchaseFailed(const std::string& productId);
  static void SubscriptionStarted(const std::string& productId);
  static void SubscriptionEnded(const std::string& productId);

  // The checkout's "bought" step after the grant of a product, named so a
  // late success of another product plays nothing of the checkout's request.
  // filled by UIShopCheckout while it lives
  static inline NeighbourSlot<void(const std::string& productId)> CheckoutBuySuccess;

 protected:
  void OnDestroy() override;

 private:
  // The store's events.
  void OnRestoreSucceeded() { OnRestorePurchasesFinished(true); }
  void OnRestoreFailed() {
    _restorePurchasesSucceeded = false;
    _restorePurchasesFinished = true;
  }
  void OnInitSucceeded() { isIAPReady = true; }
  void OnInitFailed() { isIAPReady = false; }
  void OnPurchaseSucceeded(const std::string& productId, const PM::PurchaseEventArgs& args);
  void OnPurchaseFailed(const std::string& productId) { HandlePurchaseFailed(productId); }
  void OnSubscriptionStarted(const std::string& productId) { SubscriptionStarted(productId); }
  void OnSubscriptionEnded(const std::string& productId) { SubscriptionEnded(productId); }
  // The toast of a restore the player asked for.
  void OnAskedRestoreSucceeded();
  void Subscribe(bool subscribe);

  // Whether anything was granted (and so is to be saved).
  bool GrantReward(const std::string& productId);
  void GrantDiamondPack(EnumDiamondPackTypes pack);
  void GrantSpecialOffer(EnumSpecialOffers offer);
  void GrantRubies(EnumRubiesPackTypes pack);
  void GrantEventCurrency(EnumEventCurrencyPackTypes pack);
  void ClearReadiness() {
    isIAPReady = false;
    _restorePurchasesSucceeded = false;
    _restorePurchasesFinished = false;
  }

  NeighbourEntry<void()> initEntry_{PluginManagerBindingNeighbours::InitInApps, [this] { InitInApps(); }};
  NeighbourEntry<bool()> readyEntry_{PluginManagerBindingNeighbours::MarkIapReady, [this] {
    const bool wasReady = isIAPReady;
    isIAPReady = true;
    return wasReady;
  }};
  NeighbourEntry<void()> clearEntry_{SharedManagerNeighbours::ClearPurchaseReadiness, [this] { ClearReadiness(); }};
  NeighbourEntry<bool()> restoredEntry_{SharedManagerNeighbours::PurchasesRestoreFinished,
                                        [this] { return restorePurchasesFinished(); }};
};

}  // namespace Quenthal
