#include "combat/records/StoryManager.h"

#include "app/save/VARNSaveLoadManager.h"
#include "config/tuning/ProgressionTunables.h"

namespace Quenthal {

void StoryManager::SetLastPassedLevelMain(int32_t level) {
  lastPassedLevelMain = level;
  LastPassedLevelMainChanged.Raise(level);
}

int32_t StoryManager::StoryLevel() { return VARNSaveLoadManager::Instance().GetIntFromCore("story_level", 0); }
void StoryManager::SetStoryLevel(int32_t level) { VARNSaveLoadManager::Instance().SetIntFromCore("story_level", level); }

float StoryManager::GetGoldBonus(int32_t lvl) {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Progression::STORY_RESET_GOLD_BONUS) * static_cast<float>(lvl);
}

float StoryManager::GetItemsBonus(int32_t lvl) {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Progression::STORY_RESET_ITEMS_BONUS) * static_cast<float>(lvl);
}

float StoryManager::GetHPBonus(int32_t lvl) {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Progression::STORY_RESET_HP_BONUS) * static_cast<float>(lvl);
}

float StoryManager::GetDamageBonus(int32_t lvl) {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Progression::STORY_RESET_DAMAGE_BONUS) * static_cast<float>(lvl);
}

}  // namespace Quenthal
