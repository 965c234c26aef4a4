#pragma once
// One bubble of the mythic forge's background: its burst ends on the frame
// whose event text is "end2".
// On unscaled time. Main thread.

#include "screens/crafting/BubblePop.h"

namespace Quenthal {

class UIMythicForgeBubblePop final : public BubblePop {
 public:
  static constexpr const char* EndEventName = "end2";
  UIMythicForgeBubblePop() : BubblePop(EndEventName) {}
};

}  // namespace Quenthal
