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
  void Setup(EnumChestType chest, bool openNow);

  EnumChestType chestType = EnumChestType::Regular;
  // Kept for the open button, which comes with the chest's purchase.
  bool forceOpenNow = false;
  // The banner's text key; empty for a chest without a banner.
  std::string bannerName;
};

}  // namespace Quenthal
