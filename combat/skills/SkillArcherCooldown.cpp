/*
 * Picks an archer skill's cool-down for a level from its loaded data.
 */
#include "combat/skills/SkillArcherCooldown.h"

#include "combat/skills/SkillDataFile.h"

namespace Quenthal::SkillArcherCooldown {

float AtLevel(const SkillDataFile& data, int32_t level) {
  const float cooldown = data.Float("CD");
  // With a "CD" of 6, level 4 passes three steps, levels 0 and 1 keep 6, and level -1 gives 12.
  if (level - 1 > 0) return SkillDataFile::LoweredCooldown(cooldown, data.Entry("IncreasePerUpgrade"), level - 1);
  return level == -1 ? 2 * cooldown : cooldown;
}

}  // namespace Quenthal::SkillArcherCooldown
