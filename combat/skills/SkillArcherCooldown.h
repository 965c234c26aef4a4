#pragma once
// The cool-down rule of the archer's skills (Super Shot, Jump Back): the
// data file's "CD" lowered by "CD_Decrease_Value" for each level above 1,
// never below MinimumCooldown; a default skill without points (level -1)
// has twice the file's. Main thread.

#include <cstdint>

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillDataFile;

namespace SkillArcherCooldown {

// No level brings a cool-down below this.
inline constexpr float MinimumCooldown = 0.1f;

// The cool-down at that level from the skill's data.
float AtLevel(const SkillDataFile& data, int32_t level);
// The cool-down lowered by `steps` levels of the upgrade entry.
float Lowered(float cooldown, const SkillController::UpgradeEntry& increase, int32_t steps);

}  // namespace SkillArcherCooldown
}  // namespace Quenthal
