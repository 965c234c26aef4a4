#pragma once
// LightStun: three growing flashes over the owner build up a light for
// about 1.3 s of real time, then a bright flash stuns the opponent for
// Skill_Time. The owner has no controls meanwhile. When the rig's clip is
// found no longer playing (a strong hit stops the skill, as does anything
// that plays another clip) the build-up ends after its current step; the
// cool-down counts from the end of the skill, however it ends. Main thread.

#include <cstdint>

#include "combat/skills/SkillController.h"
#include "engine/core/Routine.h"

namespace Quenthal {

class SkillController_LightStun : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_light_stun";
  // Each build-up flash rises and falls over FlashTime, then the next step.
  static constexpr float FlashTime = 0.222f;
  static constexpr float StepTime = 0.444f;
  static constexpr float BuildUpPeaks[] = {0.2f, 0.3f, 0.4f};
  static constexpr float StunFlashTime = 1.5f;
  static constexpr float EndTime = 0.42f;

  float Skill_Time = 1;

  void BaseSetup() override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;

  // The build-up and the stun, waiting in real time.
  Engine::Routine StartSkill();
  // Stops the skill when the rig no longer plays its clip.
  void IsAnimationStopped();

 protected:
  // A skill set rebuilt mid-build-up gives the fighter its controls back.
  void OnDestroy() override;

 private:
  Engine::RoutineHandle startSkill_;
  // The fighter's controls are the build-up's until it ends or stops.
  bool holdsControls_ = false;
};

}  // namespace Quenthal
