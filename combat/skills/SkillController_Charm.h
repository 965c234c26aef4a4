#pragma once
// Charm: the fighter lays down its weapon (and shield) and charms for up to
// CharmTime seconds of game time; the first moment its opponent, not
// already stunned, stands within skill_Distance, that opponent is stunned
// for Skill_Time and the charm ends. A charm that catches nobody gives the
// weapon and the controls back when its time is up. Main thread.

#include <cstdint>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
}

namespace Quenthal {

class SkillController_Charm : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_charm";
  // The template's particle system, "ParticleSystem_Skill_Charm".
  static constexpr const char* ParticlesName = "Charm";
  // How long a charm waits for its opponent.
  static constexpr float CharmTime = 2.5f;
  // The particles outlast a catch by this much.
  static constexpr float ParticlesAfterCatch = 0.5f;

  Engine::Handle<Engine::ParticleSystem> CharmParticles;
  float skill_Distance = 250;
  bool isWhileCharming = false;
  float Skill_Time = 3;

  void BaseSetup() override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;

  void charm();
  void updateCharm();
  // Shows or hides the owner's weapon and, when it has one, its shield.
  void toggleWeapon(bool show);

 protected:
  void Update() override;
  // A skill set rebuilt mid-charm gives the fighter its weapon, shield and
  // controls back.
  void OnDestroy() override;
};

}  // namespace Quenthal
