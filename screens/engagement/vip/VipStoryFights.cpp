// The story mode's daily fight limit, which the VIP level raises.

#include <cstdint>

#include "balance/types/BonusType.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ProgressionTunables.h"
#include "config/tuning/TuningReads.h"
#include "engine/math/Mathf.h"
#include "screens/engagement/vip/VipManager.h"

namespace PMBindings {

using namespace Tuning;

int32_t PM_RemoteParameters::STORY_MODE_DAILY_FIGHTS_LIMIT() {
  int32_t bonus = 0;
  // Asking for the VIP manager must not create one from a tuning read; a
  // missing one has no bonus either way.
  if (const Quenthal::VipManager* vip = Quenthal::VipManager::Current()) {
    auto entry = vip->bonuses.find(Quenthal::BonusType::StoryModeDailyFightLimit);
    if (entry != vip->bonuses.end()) bonus = Engine::Mathf::ToInt(entry->second);
  }
  return bonus + Read(Progression::STORY_MODE_DAILY_FIGHTS_LIMIT);
}

}  // namespace PMBindings
