#include "combat/skills/SkillArcherCooldown.h"

#include <algorithm>

#include "combat/skills/SkillDataFile.h"

namespace Quenthal::SkillArcherCooldown {

float Lowered(float cooldown, const SkillController::UpgradeEntry& increase, int32_t steps) {
  return std::max(cooldown - SkillDataFile::Float(increase, "CD_Decrease_Value") * static_cast<float>(steps),
                  MinimumCooldown);
}

float AtLevel(const SkillDataFile& data, int32_t level) {
  const float cooldown = data.Float("CD");
  if (level - 1 > 0) return Lowered(cooldown, data.Entry("IncreasePerUpgrade"), level - 1);
  return level == -1 ? 2 * cooldown : cooldown;
}

}  // namespace Quenthal::SkillArcherCooldown
