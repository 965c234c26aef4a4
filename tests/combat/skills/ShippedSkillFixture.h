#pragma once
// Skills made the way a rig's set-up makes them, from their shipped
// templates, in the two-fighter fight of the dash fixture, with the status
// effects (freeze, stun) that skills hand out.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/SkillsFactory.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/content/EffectTemplates.h"
#include "tests/combat/skills/DashFixture.h"

namespace Quenthal::Testing {

class ShippedSkillFixture : public DashFixture {
 protected:
  ShippedSkillFixture() {
    RegisterEffectTemplates();
    Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    host.Step();
  }
  ~ShippedSkillFixture() override {
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    Engine::Time::SetTimeScale(1);
    SkillTemplates::Unregister();
    UnregisterEffectTemplates();
  }

  // The type's skill from its shipped template under the owner's rig, set
  // up for the owner's points at that level.
  template <class Skill>
  Skill* Give(CharacterBase* owner, EnumSkillType type, int32_t level = 1) {
    SkeletonController& rig = *owner->Skeleton;
    owner->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{type, level}};
    auto* skill = dynamic_cast<Skill*>(SkillsFactory::Instance().CreateSkill(owner, type, rig.SkillsContainer.Get()));
    EXPECT_NE(skill, nullptr) << EnumName(type);
    if (!skill) return nullptr;
    skill->PostSetup(owner);
    rig.Skills[type] = skill;
    rig.loadAnimationToSkill(type, skill->RelatedSkeletonAnimation);
    for (EnumSkeletonAnimation clip : skill->RelatedSkeletonAnimations) rig.loadAnimationToSkill(type, clip);
    return skill;
  }

  // Played as the rig's handler plays it, forced, without the fight's
  // opponent list.
  static void Use(SkillController* skill, CharacterBase* owner, CharacterBase* target) {
    skill->PlaySkill(owner, target, nullptr, 0, false, true, {}, true);
  }

  // Played as the rig's handler plays it, against the owner's opposing team.
  void Play(SkillController* skill, CharacterBase* owner, CharacterBase* target, bool forced = true) {
    skill->PlaySkill(owner, target, owner->IsEnemy ? &fight->Players : &fight->Enemies, 0,
                     owner->Skeleton->IsFlipped, true, {}, forced);
  }

  static ThrowingItemController& Item(const std::vector<Engine::Handle<ThrowingItemController>>& items,
                                      size_t i = 0) {
    return *items.at(i).Get();
  }

  void Seconds(float seconds) {
    const float start = Engine::Time::CurrentTime();
    while (Engine::Time::CurrentTime() - start + 1e-4f < seconds) host.Step();
  }

 private:
  bool effects_ = false;
};

}  // namespace Quenthal::Testing
