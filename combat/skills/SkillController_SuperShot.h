#pragma once
// Super Shot, the archer's turret: after a 0.2 s wind-up the fighter asks
// its rig for an auto-aimed shot every frame for Skill_Time seconds at a
// raised attack speed, immune to hurt clips; from level 3 every arrow
// stuns. The rig's attack chain decides when an arrow may leave. Main
// thread.

#include <cstdint>

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_SuperShot : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_supershot";
  static constexpr float WindUp = 0.2f;
  static constexpr float WindDown = 0.1f;
  static constexpr float ClipSpeed = 2;

  float Skill_Time = 10;
  float Skill_IncreasedAttackSpeed = 10;
  float Skill_Timer = 0;
  bool IsWhileSuperShot = false;

  void BaseSetup() override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;

 protected:
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Quenthal
