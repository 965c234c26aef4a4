#pragma once
// The store product id of every thing sold for real money, by kind, and the
// reverse tables from product id back to the kind. The binding hands the
// forward tables to the store as the product list, in table order; the
// purchase manager offers the same tables under its own names
// (IAPManager::IAPMapOffers and the rest) and turns a bought product id back
// into what it grants. The subscription, ruby-pack and event-currency kinds
// are declared with the shop (screens/shop/ShopPackEnums.h), above this
// layer, so those tables are keyed by the kind's number. Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "config/analytics/ShopEnums.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

struct StoreProductIds {
  template <class K>
  static std::map<std::string, K> Reverse(const std::map<K, std::string>& table) {
    std::map<std::string, K> reversed;
    for (const auto& [kind, id] : table) reversed.emplace(id, kind);
    return reversed;
  }

  using O = EnumSpecialOffers;
  static inline std::map<EnumSpecialOffers, std::string> Offers{
      {O::welcomeOfferSmall, "Kestrune_SpecialWelcomeOfferSmall"},
      {O::welcomeOfferBig, "Kestrune_SpecialWelcomeOfferBig"},
      {O::offerHelpWarriorSmall, "Kestrune_SpecialOfferHelpWarriorSmall"},
      {O::offerHelpArcherSmall, "Kestrune_SpecialOfferHelpArcherSmall"},
      {O::offerHelpMageSmall, "Kestrune_SpecialOfferHelpMageSmall"},
      {O::offerHelpWarriorBig, "Kestrune_SpecialOfferHelpWarriorBig"},
      {O::offerHelpArcherBig, "Kestrune_SpecialOfferHelpArcherBig"},
      {O::offerHelpMageBig, "Kestrune_SpecialOfferHelpMageBig"},
      {O::offerNewLandSpender1, "Kestrune_SpecialOfferNewLandSpender1"},
      {O::offerNewLandSpender2, "Kestrune_SpecialOfferNewLandSpender2"},
      {O::offerNewLandSpender3, "Kestrune_SpecialOfferNewLandSpender3"},
      {O::offerNewLandSpender4, "Kestrune_SpecialOfferNewLandSpender4"},
      {O::offerNewLandSpender5, "Kestrune_SpecialOfferNewLandSpender5"},
      {O::offerUpgradeSpender1, "Kestrune_SpecialOfferUpgradeSpender1"},
      {O::offerUpgradeSpender2, "Kestrune_SpecialOfferUpgradeSpender2"},
      {O::offerUpgradeSpender3, "Kestrune_SpecialOfferUpgradeSpender3"},
      {O::offerUpgradeSpender4, "Kestrune_SpecialOfferUpgradeSpender4"},
      {O::offerUpgradeSpender5, "Kestrune_SpecialOfferUpgradeSpender5"},
      {O::offerItemsAndCurrencySpender1, "Kestrune_SpecialOfferItemsAndCurrencySpender1"},
      {O::offerItemsAndCurrencySpender2, "Kestrune_SpecialOfferItemsAndCurrencySpender2"},
      {O::offerItemsAndCurrencySpender3, "Kestrune_SpecialOfferItemsAndCurrencySpender3"},
      {O::offerItemsAndCurrencySpender4, "Kestrune_SpecialOfferItemsAndCurrencySpender4"},
      {O::offerItemsAndCurrencySpender5, "Kestrune_SpecialOfferItemsAndCurrencySpender5"},
      {O::offerEventSpender1, "Kestrune_EventSpender1"},
      {O::offerEventSpender2, "Kestrune_EventSpender2"},
      {O::offerEventSpender3, "Kestrune_EventSpender3"},
      {O::offerEventSpender4, "Kestrune_EventSpender4"},
      {O::offerEventSpender5, "Kestrune_EventSpender5"},
      {O::offerHelpSpearmanSmall, "Kestrune_SpecialOfferHelpSpearmanSmall"},
      {O::offerHelpAssassinSmall, "Kestrune_SpecialOfferHelpAssassinSmall"},
      {O::offerHelpReaperSmall, "Kestrune_SpecialOfferHelpReaperSmall"},
      {O::offerHelpSpearmanBig, "Kestrune_SpecialOfferHelpSpearmanBig"},
      {O::offerHelpAssassinBig, "Kestrune_SpecialOfferHelpAssassinBig"},
      {O::offerHelpReaperBig, "Kestrune_SpecialOfferHelpReaperBig"},
      {O::offerHelpPaladinSmall, "Kestrune_SpecialOfferHelpPaladinSmall"},
      {O::offerHelpPaladinBig, "Kestrune_SpecialOfferHelpPaladinBig"},
      {O::offerHelpShinobiSmall, "Kestrune_SpecialOfferHelpShinobiSmall"},
      {O::offerHelpShinobiBig, "Kestrune_SpecialOfferHelpShinobiBig"},
  };

  // The free pack has no product.
  using D = EnumDiamondPackTypes;
  static inline std::map<EnumDiamondPackTypes, std::string> Diamonds{
      {D::small, "Kestrune_DiamondsSmallPack"},
      {D::medium, "Kestrune_DiamondsMediumPack"},
      {D::large, "Kestrune_DiamondsLargePack"},
      {D::monstrous, "Kestrune_DiamondsMonstrousPack"},
      {D::infinite, "Kestrune_DiamondsInfinitePack"},
      {D::whale, "Kestrune_DiamondsWhalePack"},
      {D::biggerWhale, "Kestrune_DiamondsBiggerWhalePack"},
      {D::smallDouble, "Kestrune_DiamondsSmallPackDouble"},
      {D::mediumDouble, "Kestrune_DiamondsMediumPackDouble"},
      {D::largeDouble, "Kestrune_DiamondsLargePackDouble"},
      {D::monstrousDouble, "Kestrune_DiamondsMonstrousPackDouble"},
      {D::infiniteDouble, "Kestrune_DiamondsInfinitePackDouble"},
      {D::whaleDouble, "Kestrune_DiamondsWhalePackDouble"},
      {D::biggerWhaleDouble, "Kestrune_DiamondsBiggerWhalePackDouble"},
  };

  // EnumSubscriptionTypes.
  static inline std::map<int32_t, std::string> Subscription{{0, "Kestrune_Basic"}};
  // EnumRubiesPackTypes.
  static inline std::map<int32_t, std::string> Rubies{
      {0, "Kestrune_SmallRubiesPack"},
      {1, "Kestrune_MediumRubiesPack"},
      {2, "Kestrune_LargeRubiesPack"},
      {3, "Kestrune_MonstrousRubiesPack"},
  };
  // EnumEventCurrencyPackTypes.
  static inline std::map<int32_t, std::string> EventCurrency{
      {0, "Kestrune_SmallEventCurrencyPack"},
      {1, "Kestrune_MediumEventCurrencyPack"},
      {2, "Kestrune_LargeEventCurrencyPack"},
  };

  // Declared after the forward tables, so built from them.
  static inline std::map<std::string, EnumSpecialOffers> OffersReversed = Reverse(Offers);
  static inline std::map<std::string, EnumDiamondPackTypes> DiamondsReversed = Reverse(Diamonds);
  static inline std::map<std::string, int32_t> SubscriptionReversed = Reverse(Subscription);
  static inline std::map<std::string, int32_t> RubiesReversed = Reverse(Rubies);
  static inline std::map<std::string, int32_t> EventCurrencyReversed = Reverse(EventCurrency);

  // Put back to the shipped tables by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{Offers,         Diamonds,         Subscription,         Rubies,
                                           EventCurrency,  OffersReversed,   DiamondsReversed,     SubscriptionReversed,
                                           RubiesReversed, EventCurrencyReversed};
};

}  // namespace Quenthal
