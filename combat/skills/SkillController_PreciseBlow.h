#pragma once
// Precise Blow arms the owner's next weapon hit: the weapon multiplies that
// hit by Skill_DamagePercent, and by Skill_DamageMultiplier more in the
// target's back, then calls applyPreciseBlow, which makes the main opponent
// bleed, and disarms the blow. Main thread.

#include <cstdint>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class SpriteAnimator;
}

namespace Quenthal {

class SkillController_PreciseBlow : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_precise_blow";

  // The blow's effect ("SpriteAnimator_Skill_0").
  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Skill;
  // Each bleeding tick's share of the owner's average damage.
  float Skill_DamagePercentPerTick = 0;
  float Skill_Time = 10;
  float Skill_Delay = 0.1f;

  void BaseSetup() override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // Disarms the blow.
  void StopSkill() override;
  float GetDuration() override { return Skill_Time; }
  float GetDelay() override { return Skill_Delay; }
  float GetDamageOverTime() override { return Skill_DamagePercentPerTick; }

  // The weapons' precise-hit callback: the main opponent bleeds.
  void applyPreciseBlow();

 protected:
  void OnDestroy() override;
};

}  // namespace Quenthal
