#pragma once
// A computer opponent's tuning record. Debt: the least record, with only
// the skill pause the rig sets after a skill; the computer opponent's
// difficulty fills the rest.

namespace Quenthal {

struct AIProbabilities {
  // Seconds left before the next skill, and the pause a skill starts.
  float BetweenSkillsDelay = 0;
  float BetweenSkillsDelayMax = 0;
};

}  // namespace Quenthal
