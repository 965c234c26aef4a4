/*
 * Keeps one shared list of blocker addresses and asks them until one forbids the pause; an empty
 * list forbids nothing.
 */
#include "combat/fight/FightPauseBlockers.h"

#include <algorithm>

namespace Quenthal {

void FightPauseBlockers::Add(const IFightPauseBlocker& blocker) {
  // A second Add keeps one entry.
  if (std::find(blockers_.begin(), blockers_.end(), &blocker) == blockers_.end()) blockers_.push_back(&blocker);
}

void FightPauseBlockers::Remove(const IFightPauseBlocker& blocker) {
  std::erase(blockers_, &blocker);
}

bool FightPauseBlockers::AnyBlocks() {
  return std::any_of(blockers_.begin(), blockers_.end(),
                     [](const IFightPauseBlocker* blocker) { return blocker->BlocksFightPause(); });
}

}  // namespace Quenthal
