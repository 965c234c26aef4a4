#include "combat/records/StoryManager.h"

#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"

namespace Quenthal {

int32_t StoryManager::StoryLevel() { return VARNSaveLoadManager::Instance().GetIntFromCore("story_level", 0); }
void StoryManager::SetStoryLevel(int32_t level) { VARNSaveLoadManager::Instance().SetIntFromCore("story_level", level); }

float StoryManager::GetGoldBonus(int32_t lvl) {
  return PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT("_GAME_STORY_RESET_GOLD_BONUS", 2.0f) *
         static_cast<float>(lvl);
}

float StoryManager::GetItemsBonus(int32_t lvl) {
  return PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT("_GAME_STORY_RESET_ITEMS_BONUS", 2.0f) *
         static_cast<float>(lvl);
}

}  // namespace Quenthal
