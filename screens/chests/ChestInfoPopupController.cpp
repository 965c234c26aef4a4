#include "screens/chests/ChestInfoPopupController.h"

#include <utility>

#include "screens/chests/ChestBannerName.h"

namespace Quenthal {

void ChestInfoPopupController::Setup(EnumChestType chest, bool openNow) {
  chestType = chest;
  forceOpenNow = openNow;
  if (std::string name = ChestBannerName(chest); !name.empty()) bannerName = std::move(name);
  HookBackButton();
}

}  // namespace Quenthal
