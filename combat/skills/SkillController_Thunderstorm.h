#pragma once
// Thunderstorm, one of the paladin's two class skills: lightning strikes
// every living opponent on the arena at once and stuns each briefly. A
// mythic owner's storm strikes again 0.23 s of real time later, once for
// each opponent the first struck. A default skill without points pays
// with a longer cool-down and half the damage. Main thread.

#include <cstdint>

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_Thunderstorm : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_thunderstorm";
  static constexpr const char* DamageKey = "_GAME_THUNDERSTORM_DAMAGE";
  static constexpr const char* StunTimeKey = "_GAME_THUNDERSTORM_STUN_TIME";
  static constexpr float StunTimeDefault = 0.25f;
  static constexpr const char* AdditionalLightningKey = "THUNDERSTORM_ADDITIONAL_LIGHTNING";
  static constexpr float FlashTime = 0.222f;
  static constexpr float FlashTo = 0.2f;
  // Real seconds between a strike and the next (or the ordinary lightning).
  static constexpr float SecondStrikeDelay = 0.23f;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // The storm lands at once: nothing to stop.
  void StopSkill() override {}

  void freezeTarget(bool doubleShot);
};

}  // namespace Quenthal
