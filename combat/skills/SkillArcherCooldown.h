#pragma once
// The cool-down rule of the archer's skills (Super Shot, Jump Back): the
// data file's "CD" lowered by "CD_Decrease_Value" for each level above 1
// (SkillDataFile::LoweredCooldown); a default skill without points
// (level -1) has twice the file's. Main thread.

#include <cstdint>

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillDataFile;

namespace SkillArcherCooldown {

// The cool-down at that level from the skill's data.
float AtLevel(const SkillDataFile& data, int32_t level);

}  // namespace SkillArcherCooldown
}  // namespace Quenthal
