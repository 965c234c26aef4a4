#pragma once
// The skill objects of six passive skills: more health, health
// regeneration, a longer spear, a chance to stun on hit, more damage and
// more movement speed. They are never played (no clip, no button, no use);
// their set-up turns the fighter's points in the skill into the passive
// value of the skill's data file and writes it into the fighter's own
// passive field, in place of what the fighter set itself. The rig's skill
// set makes no such object: only a caller that creates one through the
// factory and runs its PostSetup gets its value. Main thread.
//
// At level L > 0 the value is L x the data file's "IncreasePerUpgrade"
// member / 100 (the spear's length: L x the member, undivided); at level 0
// or below it is 0. Health and damage have one data file per hero class,
// named with the owner's class prefix ("ws", "ar", ...).

#include <cstdint>
#include <string>

#include "combat/skills/SkillController.h"

namespace Quenthal {

// What the six share: the level rule and the set-up.
class PassiveSkillController : public SkillController {
 public:
  // Where a passive reads its value and where it writes it.
  struct Passive {
    // A resource path; "{}" stands for the owner's class prefix.
    const char* dataFile;
    const char* key;
    // The member is a percentage (divided by 100) or a plain value.
    bool isPercent;
    float CharacterBase::* field;
  };

  // Owner, level from its points, the value written into its field, the
  // skill's own finish (the spear's size), the cool-down rule. A missing
  // data file or key leaves the fighter's field as it was.
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;

  virtual const Passive& Describe() const = 0;
  // The data file of this passive for the current owner.
  std::string DataFilePath() const;

 protected:
  // After the value is written.
  virtual void Apply(CharacterBase& owner) { (void)owner; }

 private:
  // The last SetAtLevel found its file and, above level 0, its key.
  bool read_ = false;
};

class SkillController_P_IncreasedHealth : public PassiveSkillController {
 public:
  const Passive& Describe() const override;
};

class SkillController_P_HealthRegeneration : public PassiveSkillController {
 public:
  const Passive& Describe() const override;
};

// Resizes the owner's spear (the spear part of its weapon) to 1 + the value.
class SkillController_P_IncreasedSpearLength : public PassiveSkillController {
 public:
  const Passive& Describe() const override;

 protected:
  void Apply(CharacterBase& owner) override;
};

class SkillController_P_ChanceToStunOnHit : public PassiveSkillController {
 public:
  const Passive& Describe() const override;
};

class SkillController_P_IncreasedDamage : public PassiveSkillController {
 public:
  const Passive& Describe() const override;
};

class SkillController_P_IncreasedMovementSpeed : public PassiveSkillController {
 public:
  const Passive& Describe() const override;
};

}  // namespace Quenthal
