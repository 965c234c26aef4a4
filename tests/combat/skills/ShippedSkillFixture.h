#pragma once
// The dash fixture's fighters with skills made from their shipped templates,
// set up for the owner's points as the rig's set-up does, and used as the
// rig's handler uses them (forced, without the fight's opponent list). The
// templates go with the fixture.

#include <cstdint>
#include <map>

#include "combat/skills/SkillTemplates.h"
#include "engine/core/Time.h"
#include "tests/combat/skills/DashFixture.h"

namespace Quenthal::Testing {

class ShippedSkillFixture : public DashFixture {
 protected:
  ~ShippedSkillFixture() override {
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    SkillTemplates::Unregister();
  }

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
    return skill;
  }

  static void Use(SkillController* skill, CharacterBase* owner, CharacterBase* target) {
    skill->PlaySkill(owner, target, nullptr, 0, false, true, {}, true);
  }

  void Seconds(float seconds) {
    const float start = Engine::Time::CurrentTime();
    while (Engine::Time::CurrentTime() - start + 1e-4f < seconds) host.Step();
  }
};

}  // namespace Quenthal::Testing
