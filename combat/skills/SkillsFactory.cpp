// Skill objects from their templates.
#include "combat/skills/SkillsFactory.h"

#include <fmt/format.h>

#include "combat/fighters/CharacterBase.h"
#include "combat/rig/RigTable.h"
#include "combat/skills/SkillController.h"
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

SkillController* SkillsFactory::CreateSkill(CharacterBase* owner, EnumSkillType skillType, Engine::GameObject* parent) {
  const std::string path = TemplatePath(skillType);
  SkillController* skill = nullptr;
  if (Engine::Templates::Contains(path)) {
    Engine::GameObject* made = Engine::Templates::Instantiate(path, nullptr);
    skill = made ? made->GetComponent<SkillController>() : nullptr;
  } else {
    // Until every template is built in: a bare object of the type's class.
    Engine::GameObject* made = Engine::GameObject::Create(fmt::format("Skill_{}", EnumName(skillType)));
    skill = AddSkillComponent(made, skillType);
    if (skill) skill->TemplateCD = RigSkillTable::Cooldown(skillType).value_or(0);
  }
  if (!skill) {
    Engine::Debug::LogError(fmt::format("{}: no skill template; the skill is left out.", path));
    return nullptr;
  }
  skill->Owner = owner;
  skill->BaseSetup();
  Engine::Transform* t = skill->GetTransform();
  if (parent) t->SetParent(parent->GetTransform(), false);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
  t->SetLocalEulerZ(0);
  skill->SkillType = skillType;
  return skill;
}

}  // namespace Quenthal
