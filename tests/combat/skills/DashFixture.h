#pragma once
// Two fighters of a fight scene facing each other on the floor, for the
// dash skills: the player at x 0 facing right, armed with a weapon box that
// reaches kReach in front of it, damage 100 with the attack-type shares of
// the weapon tests (AttackSkill 1.4), no criticals; a movement speed that
// makes a dash kDash long. The central game state exists, so the safety end
// it hosts runs. Dash skills are made the way the factory makes them, from
// a template root that carries the effect sprites by name.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMSystem.h"
#include "combat/skills/SkillController_Dash.h"
#include "combat/skills/SkillsFactory.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"
#include "tests/combat/ai/AIFightFixture.h"
#include "tests/combat/items/HandWeapon.h"

namespace Quenthal::Testing {

class DashFixture : public AIFightFixture {
 protected:
  static constexpr float kDamage = 100;
  // A movement speed of 2.5 x 1.1: a dash of 275.
  static constexpr float kBaseSpeed = 2.5f;
  static constexpr float kReach = 120;

  DashFixture() {
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    host.Step();
  }

  // A fighter that deals kDamage with the weapon tests' shares, armed with a
  // weapon box from its middle to kReach in front of it.
  CharacterBase* Armed(float x, bool isEnemy) {
    CharacterBase* fighter = Fighter(x, isEnemy);
    fighter->Stats->PercentDamagePerAttack = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    fighter->Stats->baseMovementSpeed = kBaseSpeed;
    fighter->IS_FORCED_DAMAGE = true;
    fighter->FORCED_DAMAGE = kDamage;
    HandWeapon(fighter, fighter->GetTransform(), {kReach, 100}, {isEnemy ? -kReach / 2 : kReach / 2, 60});
    return fighter;
  }

  // Ends a case of a table: its fighters gone, the teams empty.
  void Clear(std::initializer_list<CharacterBase*> fighters) {
    for (CharacterBase* f : fighters) Engine::Object::Destroy(f->GetGameObject());
    fight->Players.clear();
    fight->Enemies.clear();
    host.Step();
  }

  // The type's skill class on a template root with its effect sprites
  // (hidden), set up as the factory does, at that level, in slot 0.
  template <class T>
  T* GiveDash(CharacterBase* fighter, EnumSkillType type, int32_t level = 1) {
    Engine::GameObject* root = Engine::GameObject::Create("Skill_" + std::string(EnumName(type)));
    std::vector<std::string> names{"SpriteAnimator_Skill_0", "SpriteAnimator_Skill_1"};
    if (type == EnumSkillType::ShadowStrike)
      for (const char* more : {"SpriteAnimator_Skill_2", "SpriteAnimator_Skill_3", "SpriteAnimator_Skill_Fog",
                               "SpriteAnimator_Skill_Boom"})
        names.emplace_back(more);
    for (const std::string& name : names) {
      Engine::GameObject* child = Engine::GameObject::Create(name, root->GetTransform());
      child->AddComponent<Engine::Sprite>();
      child->AddComponent<Engine::SpriteAnimator>();
      child->SetActive(false);
    }
    auto* skill = dynamic_cast<T*>(SkillsFactory::AddSkillComponent(root, type));
    EXPECT_NE(skill, nullptr) << EnumName(type);
    if (!skill) return nullptr;
    SkeletonController& rig = *fighter->Skeleton;
    skill->Owner = fighter;
    skill->BaseSetup();
    root->GetTransform()->SetParent(rig.GetTransform(), false);
    skill->SkillType = type;
    skill->SetAtLevel(level);
    rig.Skills[type] = skill;
    return skill;
  }

  // Plays the dash as the rig's handler does, against the fight's enemies.
  void Dash(SkillController* skill, CharacterBase* owner, CharacterBase* target,
            SkillController::Callback done = {}) {
    skill->PlaySkill(owner, target, &fight->Enemies, 0, owner->Skeleton->IsFlipped, true, std::move(done), false);
  }

  static Engine::GameObject* Effect(SkillController_Dash* skill, size_t i) {
    return skill->SpriteAnimator_Skill.at(i)->GetGameObject();
  }

  float Lost(const CharacterBase* f) const { return f->MaxHP() - f->HP; }

  SharedManager* shared = nullptr;
};

}  // namespace Quenthal::Testing
