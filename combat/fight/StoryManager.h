#pragma once
// The story progress as other screens read it: the last passed level of the
// main story, and the level that rewards are computed for. Plain holders
// until the story progress is loaded from the save. Main thread.

#include <cstdint>

namespace Quenthal {

class StoryManager {
 public:
  static inline int32_t LastPassedLevelMain = 0;
  // The largest of the story reset values, the last passed main level and
  // the minimum reward level, kept here by whoever loads the progress.
  static inline int32_t LastPassedLevelMain_ForRewards = 0;
};

}  // namespace Quenthal
