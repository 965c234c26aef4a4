#pragma once
// The running event offer: which of its sub-offers stands for each spender
// level, how long it runs and which content bundle draws it.

#include <cstdint>

namespace Quenthal {

struct ShopEventOffer {
  // Names the content bundle that draws it ("graphic first" lets a caller
  // name just the picture).
  int32_t graphicId = 0;
  int32_t id = 0;
  int32_t iterator = -1;
  // Seconds the event runs once it starts.
  int32_t maxTime = 86400;
  int32_t idSpecialOfferSpender1 = 23;
  int32_t idSpecialOfferSpender2 = 24;
  int32_t idSpecialOfferSpender3 = 25;
  int32_t idSpecialOfferSpender4 = 26;
  int32_t idSpecialOfferSpender5 = 27;
};

}  // namespace Quenthal
