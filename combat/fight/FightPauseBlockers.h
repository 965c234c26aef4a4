#pragma once
// What may forbid the fight's pause for a while, from above the fight: the
// tutorial's scripted first fight, the mentor while it is up. Each such
// object adds itself when created and removes itself when destroyed; the
// fight asks before it pauses. Main thread.

#include <vector>

namespace Quenthal {

class IFightPauseBlocker {
 public:
  virtual ~IFightPauseBlocker() = default;
  virtual bool BlocksFightPause() const = 0;
};

class FightPauseBlockers {
 public:
  static void Add(const IFightPauseBlocker& blocker);
  static void Remove(const IFightPauseBlocker& blocker);
  static bool AnyBlocks();

 private:
  // Not owned: each blocker removes itself before it ends.
  static inline std::vector<const IFightPauseBlocker*> blockers_;
};

}  // namespace Quenthal
