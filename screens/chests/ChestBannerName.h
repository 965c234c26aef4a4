#pragma once
// The banner text key of a chest, shared by the chest information and chest
// opening screens. Kinds without a banner of their own give an empty key,
// which leaves the banner as it was.

#include <string>

#include "balance/types/EnumChestType.h"

namespace Quenthal {

inline std::string ChestBannerName(EnumChestType chest) {
  switch (chest) {
    case EnumChestType::Regular:
      return "ID_REGULARBOX";
    case EnumChestType::Big:
      return "ID_BIGBOX";
    case EnumChestType::Sponsor:
      return "ID_SPONSOREDBOX";
    case EnumChestType::Grand:
      return "ID_GRANDBOX";
    case EnumChestType::Sparking:
      return "ID_SPARKINGBOX";
    case EnumChestType::Boss:
      return "ID_BOSSBOX";
    default:
      return {};
  }
}

}  // namespace Quenthal
