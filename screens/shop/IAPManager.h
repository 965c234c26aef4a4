#pragma once
// The purchase manager as the rest of the game reads it: whether the product
// list has been handed to the store, whether restoring purchases has been
// answered and whether it succeeded,
// and the maps from offer or pack kind to store product id that the store
// binding collects the product list from. Purchases and the products come
// with the shop; until then every map is empty and the subscription to the
// store's events does nothing (virtual, so a test can record it).
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "config/analytics/ShopEnums.h"
#include "config/binding/PluginManagerBindingNeighbours.h"
#include "config/binding/StoreProductIds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class IAPManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<IAPManager> {
 public:
  IAPManager() = default;

  // Subscribes to the store's restore, init, purchase and subscription events.
  // The desktop has no store to restore from, so the restore counts as
  // answered and not succeeded; the store's real restore comes with the shop.
  virtual void InitInApps() { OnRestorePurchasesFinished(false); }
  // Asks the store to restore the player's purchases. Debt: the store's
  // restore comes with the shop; nothing is asked yet.
  virtual void RestorePurchases() {}

  bool isIAPReady = false;
  bool _restorePurchasesSucceeded = false;
  bool restorePurchasesSucceeded() const { return _restorePurchasesSucceeded; }
  // The store has answered a restore, successfully or not: what waits for
  // the restore waits for this, so a failed one holds nothing up for ever.
  bool _restorePurchasesFinished = false;
  bool restorePurchasesFinished() const { return _restorePurchasesFinished; }
  // Where the store's answer to a restore arrives. A success stays known
  // through a later failure.
  void OnRestorePurchasesFinished(bool succeeded) {
    if (succeeded) _restorePurchasesSucceeded = true;
    _restorePurchasesFinished = true;
  }

  // Store product ids by kind, kept below the shop for the store binding to
  // read (config/binding/StoreProductIds.h); these are the same maps.
  static inline std::map<EnumSpecialOffers, std::string>& IAPMapOffers = StoreProductIds::Offers;
  static inline std::map<EnumDiamondPackTypes, std::string>& IAPMapDiamonds = StoreProductIds::Diamonds;
  static inline std::map<int32_t, std::string>& IAPMapSubscription = StoreProductIds::Subscription;
  static inline std::map<int32_t, std::string>& IAPMapRubies = StoreProductIds::Rubies;
  static inline std::map<int32_t, std::string>& IAPMapEventCurrency = StoreProductIds::EventCurrency;

 private:
  NeighbourEntry<void()> initEntry_{PluginManagerBindingNeighbours::InitInApps, [this] { InitInApps(); }};
  NeighbourEntry<bool()> readyEntry_{PluginManagerBindingNeighbours::MarkIapReady, [this] {
    const bool wasReady = isIAPReady;
    isIAPReady = true;
    return wasReady;
  }};
  void ClearReadiness() {
    isIAPReady = false;
    _restorePurchasesSucceeded = false;
    _restorePurchasesFinished = false;
  }
  NeighbourEntry<void()> clearEntry_{SharedManagerNeighbours::ClearPurchaseReadiness, [this] { ClearReadiness(); }};
  NeighbourEntry<bool()> restoredEntry_{SharedManagerNeighbours::PurchasesRestoreFinished,
                                        [this] { return restorePurchasesFinished(); }};
};

}  // namespace Quenthal
