#pragma once
// The banner text key of a chest, shared by the chest information and chest
// opening screens. The champions chest has its banner only through the
// opening's champions flag; it and any value outside the kinds give an
// empty key, which leaves the banner as it was.

#include <string>

#include "balance/types/EnumChestType.h"

namespace Quenthal {

inline std::string ChestBannerName(EnumChestType chest) {
  using C = EnumChestType;
  switch (chest) {
    case C::Regular: return "ID_REGULARBOX";
    case C::Big: return "ID_BIGBOX";
    case C::Sponsor: return "ID_SPONSOREDBOX";
    case C::SmallItems: return "ID_SHOP_CHEST_0";
    case C::MediumItems: return "ID_SHOP_CHEST_1";
    case C::BigItems: return "ID_SHOP_CHEST_2";
    case C::ClassWarrior: return "ID_SHOP_CHEST_4";
    case C::ClassArcher: return "ID_SHOP_CHEST_5";
    case C::ClassMage: return "ID_SHOP_CHEST_6";
    case C::ClassAssassin: return "ID_SHOP_CHEST_9";
    case C::ClassSpearman: return "ID_SHOP_CHEST_8";
    case C::ClassReaper: return "ID_SHOP_CHEST_10";
    case C::ChestForGold: return "ID_SHOP_CHEST_7";
    case C::Grand: return "ID_GRANDBOX";
    case C::Sparking: return "ID_SPARKINGBOX";
    case C::Boss: return "ID_BOSSBOX";
    case C::ClassPaladin: return "ID_SHOP_CHEST_11";
    case C::ClassShinobi: return "ID_SHOP_CHEST_12";
    default: return {};
  }
}

}  // namespace Quenthal
