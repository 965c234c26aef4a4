#include "net/server/api/BaseRadomSlotParams.h"

#include <string>

#include "net/cloud/CloudClient.h"
#include "net/server/PlayerProfile.h"

namespace OPLUX {

BaseRadomSlotParams::BaseRadomSlotParams(bool forceBot) {
  if (!::TarvoskCloud::Client::connectedToServer || forceBot) AddField("FBot", "1");
  if (!PlayerProfile::regions.empty() && !PlayerProfile::preferredRegion.empty()) {
    std::string joined;
    for (const auto& region : PlayerProfile::regions) {
      if (!joined.empty()) joined += ',';
      joined += region;
    }
    AddField("LoR", joined);
    AddField("PReg", PlayerProfile::preferredRegion);
  }
}

}  // namespace OPLUX
