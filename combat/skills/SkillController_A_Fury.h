#pragma once
// The Fury talisman: for a time its owner deals and takes more damage and
// attacks and runs faster, with an aura at its feet and a looping sound.
// The fighter reads the four fractions as factors (1 + fraction) while
// IsWhileFury is set. Main thread.

#include <cstdint>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Quenthal {

class SkillController_A_Fury : public SkillController {
 public:
  static constexpr const char* DataFile = "JSONs/Talismans/Skills/json_skill_a_fury";
  static constexpr float MinimumTime = 0.1f;
  // The aura fades this long after the end before the effect is hidden.
  static constexpr float ParticlesFadeTime = 0.51f;
  // The template's holder of the visible effect.
  static constexpr const char* SpriteTransformName = "SpriteTransform";

  Engine::Handle<Engine::Transform> SpriteTransform;
  // Every system under SpriteTransform; the first is the ground aura.
  std::vector<Engine::Handle<Engine::ParticleSystem>> particleSystems;
  float Skill_Time = 10;
  float Skill_Timer = 0;
  bool isWhileFury = false;
  float IncreasedDamage = 0;
  float IncreasedReceivedDamage = 0;
  float IncreasedAttackSpeed = 0;
  float IncreasedMovementSpeed = 0;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;
  void HideSkill() override { StopSkill(); }
  // The end hook a template may bind.
  void skillFinished() { StopSkill(); }

  // Plays or stops every system, then calls back 0.51 s later (game time).
  void EnableParticles(bool enable, Callback callback = {});

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::ParticleSystem* Aura() const;
  void ResetOwner();
};

}  // namespace Quenthal
