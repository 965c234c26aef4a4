/*
 * Filters the skill types down to those a computer fighter can use at this moment; the hit
 * reaction in FSMState picks one entry of the result by random index.
 */
#include "combat/ai/AISkills.h"

#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"

namespace Quenthal {

std::vector<EnumSkillType> ReadySkills(const CharacterBase& npc, bool (*isKind)(EnumSkillType),
                                       const std::function<bool(EnumSkillType)>& alsoAllowed) {
  std::vector<EnumSkillType> candidates;
  const SkeletonController* rig = npc.Skeleton.Get();
  if (!rig || !npc.SkillsDistributedPoints || !npc.IsControlsAvailable()) return candidates;
  for (int i = 0; i < static_cast<int>(EnumSkillType::Count); ++i) {
    const auto type = static_cast<EnumSkillType>(i);
    if (!isKind(type)) continue;
    const auto points = npc.SkillsDistributedPoints->find(type);
    if (points == npc.SkillsDistributedPoints->end() || (points->second <= 0 && points->second != -1)) continue;
    const SkillController* skill = rig->SkillOf(type);
    if (!skill || !skill->IsSkillReady()) continue;
    // Asked after the other tests because it may draw from the shared random stream: a roll spent
    // on an unusable skill would shift later ones.
    if (alsoAllowed && !alsoAllowed(type)) continue;
    candidates.push_back(type);
  }
  return candidates;
}

}  // namespace Quenthal
