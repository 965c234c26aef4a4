#pragma once
// The chest information screen. For now the set-up records the chest and
// writes its banner name; the chances of its contents come with the chest
// tables. Main thread.

#include <string>

#include "balance/types/EnumChestType.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ChestInfoPopupController final : public ScreenControllerBase {
 public:
  // forceOpenNow is accepted and not used.
  void Setup(EnumChestType chest, bool forceOpenNow);

  EnumChestType chestType = EnumChestType::Regular;
  // The banner's text key; empty for a chest without a banner.
  std::string bannerName;
};

}  // namespace Quenthal
