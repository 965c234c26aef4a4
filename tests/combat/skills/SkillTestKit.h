#pragma once
// Puts a plain skill object on a rig by hand, in a slot, as the rig's own
// set-up would: for tests that need a skill without building the set.

#include <cstdint>

#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "engine/core/GameObject.h"

namespace Quenthal::SkillTestKit {

inline SkillController* GiveSkill(SkeletonController& rig, EnumSkillType type, int32_t slot, float cooldown = 0) {
  auto* skill = Engine::GameObject::Create("Skill", rig.GetTransform())->AddComponent<SkillController>();
  skill->Owner = rig.ReferencedCharacter;
  skill->SkillType = type;
  skill->Skill_CD = cooldown;
  rig.Skills[type] = skill;
  const auto index = static_cast<size_t>(slot);
  if (rig.SkillsActionsList.size() <= index) {
    rig.SkillsActionsList.resize(index + 1);
    rig.SkillsTypesList.resize(index + 1, EnumSkillType::Count);
    rig.SkillsCountList.resize(index + 1, 0);
  }
  rig.SkillsActionsList[index] = SkeletonController::SkillAction::Bind(&rig, SkeletonController::UseSkillHandler(type));
  rig.SkillsTypesList[index] = type;
  rig.ActionListID[type] = slot;
  return skill;
}

}  // namespace Quenthal::SkillTestKit
