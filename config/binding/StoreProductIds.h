#pragma once
// The store product ids by offer or pack kind that the binding hands to the
// store as the product list. The purchase manager offers the same maps under
// its own names (IAPManager::IAPMapOffers and the rest). The subscription,
// ruby-pack and event-currency kinds arrive with the shop, so those maps are
// keyed by the kind's number. Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "config/analytics/ShopEnums.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

struct StoreProductIds {
  static inline std::map<EnumSpecialOffers, std::string> Offers;
  static inline std::map<EnumDiamondPackTypes, std::string> Diamonds;
  static inline std::map<int32_t, std::string> Subscription;
  static inline std::map<int32_t, std::string> Rubies;
  static inline std::map<int32_t, std::string> EventCurrency;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{Offers, Diamonds, Subscription, Rubies, EventCurrency};
};

}  // namespace Quenthal
