#pragma once
// The free-diamonds incentive: the diamonds a rewarded video grants. For now
// the set-up records the quantity; the video button's availability comes
// with the rewarded-video cycle. Main thread.

#include <cstdint>
#include <string>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ShopIncentivePopupController final : public ScreenControllerBase {
 public:
  void Setup(int32_t freeDiamonds) {
    freeDiamondsQuantity = freeDiamonds;
  }

  int32_t freeDiamondsQuantity = 0;
};

}  // namespace Quenthal
