#pragma once
// Where the VIP points fly from, for the mini VIP badge and the popups that
// hand it points. Stored data and offers name a source by number, so the
// values never change. Main thread.

#include <cstdint>

namespace Quenthal {

enum class EnumVipCurrencySource : int32_t {
  None = 0,
  Fallback = 1,
  VipPointOffer1 = 2,
  VipPointOffer2 = 3,
  VipPointOffer3 = 4,
  VideoAdIncentive = 5,
  DiamondPack = 6,
  RubyPack = 7,
  SpecialOffer = 8,
  RewardClaimPopup = 9,
  Mailbox = 10,
};

}  // namespace Quenthal
