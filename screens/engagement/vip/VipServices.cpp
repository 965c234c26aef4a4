#include "screens/engagement/vip/VipServices.h"

#include <string>

#include "balance/loader/VipDataHandler.h"
#include "screens/engagement/vip/VipManager.h"

namespace Quenthal {

void RegisterVipServices() {
  // The data set makes the manager when it is not there yet: the level is worked out at set-up.
  static NeighbourEntry<std::string(const Engine::JsonValue&)> applyData{
      VipDataHandler::ApplyToVipManager, [](const Engine::JsonValue& document) {
        VipManager* vip = VipManager::Instance();
        if (!vip) return std::string("no VIP manager to apply it to");
        vip->SetRemoteData(document);
        return std::to_string(vip->GetVipLevelsCount()) + " levels, level " + std::to_string(vip->currentVipLevel) +
               " at " + std::to_string(vip->vipPoints()) + " points";
      }};
}

}  // namespace Quenthal
