/*
 * Keeps achievement progress in a map held in memory and settles the hero classes of the daily PvP
 * quests through the save. Progress changes by adding or by raising, and a kind missing from the
 * map reads as 0.
 */
#include "screens/engagement/MissionsManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "core/logging/Log.h"
#include "state/SharedManager.h"

namespace Quenthal {

void MissionsManager::Init() {
  // Debt: the saved quests and achievements come with the missions.
  ::Orvandel::Log::Info("MissionsManager: no saved missions to read yet");
}

void MissionsManager::IncreaseProgressBy(EnumAchievement achievement, int32_t value) {
  // The first report of a kind creates its entry at 0.
  int32_t& progress = progress_[achievement];
  // Gold gains can be large: the count stops at the top instead of wrapping.
  const int64_t sum = static_cast<int64_t>(progress) + value;
  // For example 2147483000 + 1000 is stored as 2147483647.
  progress = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

void MissionsManager::SetProgressTo(EnumAchievement achievement, int32_t value) {
  int32_t& progress = progress_[achievement];
  // After 7, a report of 5 leaves 7.
  progress = std::max(progress, value);
}

int32_t MissionsManager::Progress(EnumAchievement achievement) const {
  auto it = progress_.find(achievement);
  return it == progress_.end() ? 0 : it->second;
}

// slot must be 0, 1 or 2, as it indexes the keys unchecked.
EnumClass MissionsManager::DailyQuestClass(size_t slot) const {
  static constexpr std::array<const char*, 3> keys{"DailyMissions_firstCharacterClass",
                                                   "DailyMissions_secondCharacterClass",
                                                   "DailyMissions_thirdCharacterClass"};
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  const int32_t stored = save.GetIntFromCore(keys[slot], -1);
  // A stored class wins over the party, so changing the hero in that slot later doesn't alter the
  // quest.
  if (stored != -1) return static_cast<EnumClass>(stored);
  const SharedManager* shared = SharedManager::Instance();
  const IMenuHero* hero = shared ? shared->PlayerUI[slot].Get() : nullptr;
  // Nothing is stored here, so a later call tries again.
  if (!hero) return EnumClass::Count;
  const EnumClass heroClass = hero->HeroClass();
  save.SetIntFromCore(keys[slot], static_cast<int32_t>(heroClass));
  return heroClass;
}

}  // namespace Quenthal
