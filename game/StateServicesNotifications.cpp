// The central state's neighbours for notifications, advertisements, rewarded videos and the community links.
#include "game/StateServices.h"

#include <cstdint>
#include <optional>

#include "screens/chests/FreePacksManager.h"
#include "screens/engagement/vip/VipManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

std::optional<SharedManagerNeighbours::FreePackTimers> FreePackTimes() {
  const FreePacksManager* packs = FreePacksManager::Instance();
  if (!packs) return std::nullopt;
  return SharedManagerNeighbours::FreePackTimers{packs->GetTimeToNextFreePack_02(), packs->IsFreePackReady_02(),
                                                 packs->GetTimeToNextChempionsChest()};
}

// The live VIP manager only: asking must not create one.
std::optional<int32_t> CurrentVipLevel() {
  const VipManager* vip = VipManager::Current();
  if (!vip) return std::nullopt;
  return vip->currentVipLevel;
}

}  // namespace

void RegisterNotificationsServices() {
  static NeighbourEntry<std::optional<SharedManagerNeighbours::FreePackTimers>()> freePacks{
      SharedManagerNeighbours::FreePackTimes, &FreePackTimes};
  static NeighbourEntry<std::optional<int32_t>()> vipLevel{SharedManagerNeighbours::CurrentVipLevel,
                                                           &CurrentVipLevel};
}

}  // namespace Quenthal
