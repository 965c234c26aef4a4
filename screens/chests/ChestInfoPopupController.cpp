#include "screens/chests/ChestInfoPopupController.h"

#include <utility>

#include "screens/chests/ChestBannerName.h"

namespace Quenthal {

void ChestInfoPopupController::Setup(EnumChestType chest, bool forceOpenNow) {
  chestType = chest;
  if (std::string name = ChestBannerName(chest); !name.empty()) bannerName = std::move(name);
  RecordSetup({std::to_string(static_cast<int>(chest)), forceOpenNow ? "true" : "false"});
  HookBackButton();
}

}  // namespace Quenthal
