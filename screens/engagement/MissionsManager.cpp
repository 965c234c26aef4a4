#include "screens/engagement/MissionsManager.h"

#include <algorithm>
#include <limits>

#include "core/logging/Log.h"

namespace Quenthal {

void MissionsManager::Init() {
  // Debt: the saved quests and achievements come with the missions.
  ::Orvandel::Log::Info("MissionsManager: no saved missions to read yet");
}

void MissionsManager::IncreaseProgressBy(EnumAchievement achievement, int32_t value) {
  int32_t& progress = progress_[achievement];
  // Gold gains can be large: the count stops at the top instead of wrapping.
  const int64_t sum = static_cast<int64_t>(progress) + value;
  progress = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

void MissionsManager::SetProgressTo(EnumAchievement achievement, int32_t value) {
  int32_t& progress = progress_[achievement];
  progress = std::max(progress, value);
}

int32_t MissionsManager::Progress(EnumAchievement achievement) const {
  auto it = progress_.find(achievement);
  return it == progress_.end() ? 0 : it->second;
}

}  // namespace Quenthal
