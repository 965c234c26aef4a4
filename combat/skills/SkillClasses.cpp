// Which skill class each skill type is. A type whose class is not built
// yet is a plain SkillController: it cools down and takes its slot and
// button, and does nothing when played.
#include "combat/skills/SkillController.h"
#include "combat/skills/SkillController_Charge.h"
#include "combat/skills/SkillController_ShadowStrike.h"
#include "combat/skills/SkillsFactory.h"
#include "engine/core/GameObject.h"

namespace Quenthal {

SkillController* SkillsFactory::AddSkillComponent(Engine::GameObject* root, EnumSkillType skillType) {
  switch (skillType) {
    case EnumSkillType::Charge: return root->AddComponent<SkillController_Charge>();
    case EnumSkillType::ShadowStrike: return root->AddComponent<SkillController_ShadowStrike>();
    default: return root->AddComponent<SkillController>();
  }
}

}  // namespace Quenthal
