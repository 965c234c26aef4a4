#pragma once
// The dash fixture's fighters with skills made from their shipped templates,
// set up for the owner's points as the rig's set-up does, and used as the
// rig's handler uses them (forced, without the fight's opponent list). The
// templates go with the fixture; a test that needs the effects (stuns,
// poisons) installs their templates and factory, which go with it too.

#include <cstdint>
#include <map>

#include "combat/effects/EffectsFactory.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/content/EffectTemplates.h"
#include "tests/combat/skills/DashFixture.h"

namespace Quenthal::Testing {

class ShippedSkillFixture : public DashFixture {
 protected:
  ~ShippedSkillFixture() override {
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    Engine::Time::SetTimeScale(1);
    SkillTemplates::Unregister();
    if (effects_) UnregisterEffectTemplates();
  }

  // The effect templates and the factory that makes effects from them.
  void InstallEffects() {
    RegisterEffectTemplates();
    Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    effects_ = true;
    host.Step();
  }

  // With its clips on the rig, the extra ones included.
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

  static void Use(SkillController* skill, CharacterBase* owner, CharacterBase* target) {
    skill->PlaySkill(owner, target, nullptr, 0, false, true, {}, true);
  }

  void Seconds(float seconds) {
    const float start = Engine::Time::CurrentTime();
    while (Engine::Time::CurrentTime() - start + 1e-4f < seconds) host.Step();
  }

 private:
  bool effects_ = false;
};

}  // namespace Quenthal::Testing
