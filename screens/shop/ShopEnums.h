#pragma once
// The kind and the place of a shop card, passed to the checkout and sent to
// analytics by name, so the members never change.

#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

enum class ShopItemType : int32_t {
  None = 0,
  SpecialOffer = 1,
  DiamondPack = 2,
  Chest = 3,
  Subscription = 4,
  RubyPack = 5,
  SkipTokens = 6
};

enum class SpecialOfferLocation : int32_t { Shop = 0, NewSpecialOfferPopup = 1 };

template <>
struct EnumNames<SpecialOfferLocation> {
  using L = SpecialOfferLocation;
  static constexpr auto entries =
      EnumTable<L::NewSpecialOfferPopup>({{L::Shop, "Shop"}, {L::NewSpecialOfferPopup, "NewSpecialOfferPopup"}});
};

}  // namespace Quenthal
