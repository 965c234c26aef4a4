// The central state's neighbours for arena progress (stars, tier chests, the chest queue).
#include <cstdint>
#include <functional>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "balance/types/EnumChestType.h"
#include "game/StateServices.h"
#include "screens/engagement/missions/EnumAchievement.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

// The state holds this achievement as a bare number, so a renumbered enum must stop the build
// instead of pointing at another achievement.
static_assert(static_cast<int32_t>(EnumAchievement::GetStarsUpToLevel) ==
              SharedManagerNeighbours::GetStarsUpToLevelAchievement);

namespace {

// Without a popup manager the callback runs at once, as if the popup had already closed, so
// whatever waits for the chest to be closed still goes on.
void ShowChestOpen(int32_t chestType, std::function<void()> onHidden) {
  auto* popups = VARNPopupManager::Instance();
  if (!popups) {
    if (onHidden) onHidden();
    return;
  }
  VARNPopupManager::Action hide;
  if (onHidden) hide = VARNPopupManager::Action(std::move(onHidden));
  // The number is cast without a range check, so the caller must pass a value of EnumChestType.
  popups->ShowChestOpen(static_cast<EnumChestType>(chestType), {}, std::move(hide), false, false, false, 0, false);
}

}  // namespace

void RegisterArenaProgressServices() {
  static NeighbourEntry<void(int32_t, std::function<void()>)> chestOpen{SharedManagerNeighbours::ShowChestOpen,
                                                                         &ShowChestOpen};
}

}  // namespace Quenthal
