#pragma once
// Stabs, the spearman's flurry: for a time the owner asks its rig for an
// auto-aimed blow every frame at a large attack-speed bonus, immune to hurt
// clips, and cannot jump; the attack chain's own timing decides when a blow
// starts. Four stab sounds 0.1 s apart open it. Main thread.

#include <cstdint>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
}

namespace Quenthal {

class SkillController_Stabs : public SkillController {
 public:
  static constexpr const char* DataFile = "JSONs/Skills/json_skill_stabs";
  static constexpr int32_t StabSounds = 4;
  static constexpr float StabSoundGap = 0.1f;
  // The hurt-clip immunity outlasts the flurry by this much.
  static constexpr float ImmunityAfterStop = 0.3f;

  Engine::Handle<Engine::ParticleSystem> indicatorParticle;
  float Skill_Time = 10;
  float Skill_IncreasedAttackSpeed = 10;
  float Skill_Timer = 0;
  bool IsWhileStabs = false;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // A bare stop (the owner's death, for one) leaves jumping blocked.
  void StopSkill() override;
  // The end hook a template may bind: the stop, and jumping allowed again.
  void skillFinished();
  void stabs();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void playStabSound(int32_t left);
};

}  // namespace Quenthal
