#pragma once
// The purchase manager as the rest of the game reads it: whether the product
// list has been handed to the store, whether restoring purchases succeeded,
// and the maps from offer or pack kind to store product id that the store
// binding collects the product list from. Purchases and the products come
// with the shop; until then every map is empty and the subscription to the
// store's events does nothing (virtual, so a test can record it).
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "config/analytics/ShopEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class IAPManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<IAPManager> {
 public:
  IAPManager() = default;

  // Subscribes to the store's restore, init, purchase and subscription events.
  virtual void InitInApps() {}

  bool isIAPReady = false;
  bool _restorePurchasesSucceeded = false;

  // Store product ids by kind. The subscription, ruby-pack and event-currency
  // kinds arrive with the shop, so those maps are keyed by the kind's number.
  static inline std::map<EnumSpecialOffers, std::string> IAPMapOffers;
  static inline std::map<EnumDiamondPackTypes, std::string> IAPMapDiamonds;
  static inline std::map<int32_t, std::string> IAPMapSubscription;
  static inline std::map<int32_t, std::string> IAPMapRubies;
  static inline std::map<int32_t, std::string> IAPMapEventCurrency;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{IAPMapOffers, IAPMapDiamonds, IAPMapSubscription, IAPMapRubies,
                                           IAPMapEventCurrency};

 private:
};

}  // namespace Quenthal
