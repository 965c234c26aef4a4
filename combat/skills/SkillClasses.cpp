// Which skill class each skill type is. A type whose class is not built
// yet is a plain SkillController: it cools down and takes its slot and
// button, and does nothing when played.
#include "combat/skills/SkillController.h"
#include "combat/skills/SkillsFactory.h"
#include "engine/core/GameObject.h"

namespace Quenthal {

SkillController* SkillsFactory::AddSkillComponent(Engine::GameObject* root, EnumSkillType skillType) {
  switch (skillType) {
    default: return root->AddComponent<SkillController>();
  }
}

}  // namespace Quenthal
