// Skill objects from their templates.
#include "combat/skills/SkillsFactory.h"

#include <fmt/format.h>

#include "combat/fighters/CharacterBase.h"
#include "combat/skills/SkillController.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

SkillsFactory& SkillsFactory::Instance() {
  static SkillsFactory instance;
  return instance;
}

std::string SkillsFactory::TemplatePath(EnumSkillType skillType) {
  return fmt::format("Prefabs/Skills/Skill_{}", EnumName(skillType));
}

// The ranges are the enum's numeric values, so inserting or reordering members changes which types
// qualify. 17 and 31 are in; 18 to 30 are out, of which IsPassiveObject takes 18 to 23.
bool SkillsFactory::IsCreatable(EnumSkillType skillType) {
  const int value = static_cast<int>(skillType);
  return (value >= 0 && value <= 17) || (value >= 31 && value <= 53);
}

bool SkillsFactory::IsPassiveObject(EnumSkillType skillType) {
  const int value = static_cast<int>(skillType);
  return value >= 18 && value <= 23;
}

bool SkillsFactory::HasTemplate(EnumSkillType skillType) { return IsCreatable(skillType) || IsPassiveObject(skillType); }

SkillController* SkillsFactory::CreateSkill(CharacterBase* owner, EnumSkillType skillType, Engine::GameObject* parent) {
  // Has to come before the path is looked up, or the very first skill would find no template.
  SkillTemplates::EnsureRegistered();
  const std::string path = TemplatePath(skillType);
  Engine::GameObject* made = Engine::Templates::Contains(path) ? Engine::Templates::Instantiate(path, nullptr) : nullptr;
  SkillController* skill = made ? made->GetComponent<SkillController>() : nullptr;
  // One test covers both faults, a path without a template and an object without a skill. In the
  // second case the object exists and is destroyed, so it does not linger.
  if (!skill) {
    Engine::Debug::LogError(fmt::format("{}: no skill template with a skill on its root; the skill is left out.", path));
    if (made) Engine::Object::Destroy(made);
    return nullptr;
  }
  skill->Owner = owner;
  // BaseSetup can rely on Owner, but not on the parent or on SkillType, which are set after it.
  skill->BaseSetup();
  Engine::Transform* t = skill->GetTransform();
  if (parent) t->SetParent(parent->GetTransform(), false);
  // Reset after parenting, since these values are relative to the parent.
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
  t->SetLocalEulerZ(0);
  skill->SkillType = skillType;
  return skill;
}

}  // namespace Quenthal
