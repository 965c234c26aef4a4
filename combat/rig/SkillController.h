#pragma once
// One skill of a fighter's rig: its cool-down and damage share. The least
// form every skill shares: a skill is ready once its cool-down has run out
// (or is forced ready), and lasts no time. The skills' own behaviour comes
// with the skills themselves. Main thread.

#include <string>

#include "combat/records/EnumSkillType.h"

namespace Quenthal {

class SkeletonController;

class SkillController {
 public:
  SkillController(SkeletonController& rig, EnumSkillType type, int32_t points) : rig_(rig), type_(type), points_(points) {}
  virtual ~SkillController() = default;

  EnumSkillType Type() const { return type_; }
  // The points it was built with; the skill's level.
  int32_t Points() const { return points_; }
  void SetPoints(int32_t points) { points_ = points; }

  float Skill_CD_Timer = 0;  // remaining cool-down, seconds
  float FullCooldown = 0;
  bool IsForcedReady = false;
  float Skill_DamagePercent = 0;
  float Skill_DamageMultiplier = 1;
  std::string additional_skillAudioClip;

  bool IsSkillReady() const { return Skill_CD_Timer <= 0 || IsForcedReady; }
  virtual float GetDuration() const { return 0; }
  virtual void StopSkill() {}
  // Re-reads the skill's level; the rig calls it after a set-up.
  virtual void PostSetup() {}
  // Counts the cool-down down.
  virtual void Tick(float deltaTime) {
    if (Skill_CD_Timer > 0) Skill_CD_Timer -= deltaTime;
  }

 protected:
  SkeletonController& rig_;

 private:
  EnumSkillType type_;
  int32_t points_;
};

}  // namespace Quenthal
