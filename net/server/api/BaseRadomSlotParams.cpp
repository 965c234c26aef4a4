#include "net/server/api/BaseRadomSlotParams.h"

#include <string>
#include <vector>

#include "net/cloud/CloudClient.h"
#include "net/server/PlayerProfile.h"

namespace OPLUX {

void AddPlayerRegions(AnonymousWWWFormBase& form) {
  const std::vector<std::string> regions = PlayerProfile::regions();
  const std::string preferred = PlayerProfile::preferredRegion();
  if (!regions.empty() && !preferred.empty()) {
    std::string joined;
    for (const auto& region : regions) {
      if (!joined.empty()) joined += ',';
      joined += region;
    }
    form.AddField("LoR", joined);
    form.AddField("PReg", preferred);
  }
}

BaseRadomSlotParams::BaseRadomSlotParams(bool forceBot) {
  if (!::TarvoskCloud::Client::connectedToServer || forceBot) AddField("FBot", "1");
  AddPlayerRegions(*this);
}

}  // namespace OPLUX
