#pragma once
// The player's progress through the story arena: the highest story level
// passed, the big and small story resets taken, the levels at which the next
// resets open and where they send the player back, what a reset brings, and
// the reward level that nearly every reward formula reads.
//
// Everything but the mirror lives in the save and is read afresh on every
// call, as are the remote parameters: nothing else is cached. Reads online
// come from the core save; in offline game mode the highest passed level is
// the device copy (never below 1). A write stores the level but saves no
// container: the caller saves. When the data service is not ready the core
// reads give their defaults (0). Main thread.

#include <cstdint>

#include "app/save/SavedRange.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class StoryManager {
 public:
  static constexpr int32_t defaultResetPoint = 900;
  static constexpr int32_t defaultSmallResetPoint = 60;

  // What a save may hold; a stored number beyond is damage and reads as the
  // nearer end. The highest level lies far beyond any played (hard mode
  // starts at 900), so the one-digit-per-level lists stay small and level
  // arithmetic never nears the int's end.
  static constexpr int32_t MaxStoryLevel = 100'000;
  static constexpr SavedRange<int32_t> PassedLevelRange{0, MaxStoryLevel};
  static constexpr SavedRange<int32_t> MinRewardLevelRange{0, MaxStoryLevel};
  // A big reset opens at least 50 levels after the one before, from 900 on.
  static constexpr SavedRange<int32_t> StoryResetsRange{0, 2'000};
  // After the fifteenth small reset no other opens.
  static constexpr SavedRange<int32_t> SmallStoryResetsRange{0, 15};

  // Raised after every write of the highest passed level, also when it did
  // not change. A handler is removed by its owner when it ends.
  static inline ::Engine::Event<> lastPassedLevelMainAction;
  // The highest passed level as last read from or written to the save; -1
  // until then.
  static inline int32_t lastPassedLevelMain = -1;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{lastPassedLevelMain, lastPassedLevelMainAction};

  // The highest passed story level. Online the read also raises the device
  // copy to the core value (never lowers it) and then flushes the device
  // store, so offline play starts from the best level this device saw.
  static int32_t LastPassedLevelMain();
  // Stores the level in the core save and in the device copy (which may
  // fall), then raises lastPassedLevelMainAction. Saves no container.
  static void SetLastPassedLevelMain(int32_t value);
  // The mirror only: no save written, no event raised.
  static void InitLastPassedLevelMain(int32_t value);
  // The level rewards are computed for: never below the level at which the
  // last reset of either kind was taken, nor below the save's floor.
  static int32_t LastPassedLevelMain_ForRewards();

  // Big resets taken; the core save's "story_level".
  static int32_t StoryLevel();
  static void SetStoryLevel(int32_t level);
  // Small resets taken; the core save's "small_story_level".
  static int32_t SmallStoryLevel();
  static void SetSmallStoryLevel(int32_t level);
  // The floor of the reward level; the core save's "minRewardLevel", which
  // the game only reads.
  static int32_t MinRewardLevel();

  // The passed level at which the next big reset opens, and the level it
  // sends the player back to.
  static int32_t ResetValue();
  static int32_t ResetPoint();
  // The level at which the last big reset was taken (0 before the first).
  static int32_t LastResetValue();
  // The passed level at which the next small reset opens; after the
  // fifteenth, a level never reached.
  static int32_t SmallResetValue();
  static int32_t SmallResetPoint();
  static int32_t LastSmallResetValue();

  // What lvl big resets add: to the heroes' damage and HP (remote factor 1
  // each) and, in percent, to gold and items (2 each), times lvl.
  static float GetDamageBonus(int32_t lvl);
  static float GetHPBonus(int32_t lvl);
  static float GetGoldBonus(int32_t lvl);
  static float GetItemsBonus(int32_t lvl);
  // The gold the lvl-th big reset pays.
  static int32_t GetGoldReward(int32_t lvl);
  // The skill points a small reset pays.
  static int32_t GetSkillsReward();
  // The skill points each small reset caught up on entering the arena adds.
  static int32_t GetAdditionalSkillPoints();
};

}  // namespace Quenthal
