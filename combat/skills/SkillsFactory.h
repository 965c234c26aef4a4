#pragma once
// Makes a fighter's skill objects from their templates,
// "Prefabs/Skills/Skill_{Type}" (the type's member name: Skill_Charge,
// Skill_A_Fury), and knows which skill class each type is: a type whose
// class is not built yet is a plain SkillController. The templates are
// built in (SkillTemplates, registered on first use). Main thread.

#include <string>

#include "combat/records/EnumSkillType.h"

namespace Engine {
class GameObject;
}

namespace Quenthal {

class CharacterBase;
class SkillController;

class SkillsFactory {
 public:
  // The shared factory, made on first use.
  static SkillsFactory& Instance();

  // Instantiates the type's template, sets Owner and runs BaseSetup, puts
  // it under `parent` (local position 0, scale 1, no rotation), then sets
  // SkillType. None (logged) when the template is missing: a content error.
  SkillController* CreateSkill(CharacterBase* owner, EnumSkillType skillType, Engine::GameObject* parent);

  // The template path of a type.
  static std::string TemplatePath(EnumSkillType skillType);
  // A type the rig's skill set makes an object for: the active and
  // talisman skills (0 to 17 and 31 to 53), not the passive and bonus types.
  static bool IsCreatable(EnumSkillType skillType);
  // A passive type that has a skill object of its own (IncreasedHealth to
  // IncreasedMovementSpeed, 18 to 23), made only on request.
  static bool IsPassiveObject(EnumSkillType skillType);
  // A type with a template: the creatable ones and the passive objects.
  static bool HasTemplate(EnumSkillType skillType);
  // Adds the type's skill class to a template's root (SkillClasses.cpp:
  // each skill class takes its type's place there).
  static SkillController* AddSkillComponent(Engine::GameObject* root, EnumSkillType skillType);
};

}  // namespace Quenthal
