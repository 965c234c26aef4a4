#pragma once
// The story progress as other screens read it: the last passed level of the
// main story, the level that rewards are computed for (a plain holder until
// the story progress is loaded from the save), the story resets made and
// their bonuses. Main thread.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class StoryManager {
 public:
  // The highest passed main story level. The game state's set-up writes the
  // stored value here directly, so that loading raises no change.
  static inline int32_t lastPassedLevelMain = 0;
  // The largest of the story reset values, the last passed main level and
  // the minimum reward level, kept here by whoever loads the progress.
  static inline int32_t LastPassedLevelMain_ForRewards = 0;
  // Raised with the new level by every write through SetLastPassedLevelMain.
  // A handler is removed by its owner when it ends.
  static inline ::Engine::Event<int32_t> LastPassedLevelMainChanged;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{lastPassedLevelMain, LastPassedLevelMain_ForRewards,
                                           LastPassedLevelMainChanged};

  static int32_t LastPassedLevelMain() { return lastPassedLevelMain; }
  static void SetLastPassedLevelMain(int32_t level);

  // Story resets made; the cloud save's "story_level".
  static int32_t StoryLevel();
  static void SetStoryLevel(int32_t level);
  // Percentages a reset level adds to gold and to items: remote
  // "_GAME_STORY_RESET_GOLD_BONUS" and "_GAME_STORY_RESET_ITEMS_BONUS"
  // (2 each) times the level.
  static float GetGoldBonus(int32_t lvl);
  static float GetItemsBonus(int32_t lvl);
  // What a reset level adds to the heroes' HP and damage: remote
  // "_GAME_STORY_RESET_HP_BONUS" and "_GAME_STORY_RESET_DAMAGE_BONUS" (1
  // each) times the level.
  static float GetHPBonus(int32_t lvl);
  static float GetDamageBonus(int32_t lvl);
};

}  // namespace Quenthal
