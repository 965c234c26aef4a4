#pragma once
// Power Field, the shield fighter's second class skill: a timed field that
// shields its owner completely and, at its top levels, shoots at the skill's
// opponent within reach (not at one whose own field is up). The owner loses
// its controls for the first 0.2 s only. A mythic fighter's Heal raises an
// additional field (skill id -1, forced) at a remote level. Main thread.

#include "combat/skills/SkillController_Field.h"
#include "engine/core/Handle.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class SkillController_PowerField : public SkillController_Field {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_powerfield";
  static constexpr const char* MythicLevelKey = "_GAME_MYTHIC_SKILL_POWER_FIELD_LEVEL";
  static constexpr int32_t MythicLevelDefault = 3;
  // The owner's controls come back this long after the raise.
  static constexpr float ControlsBackDelay = 0.2f;
  // The template's effect sprites.
  static constexpr const char* FieldSprite = "Field";
  static constexpr const char* ShotSprite = "Shot";

  Engine::Handle<Engine::Transform> SpriteTransform;
  bool isWhilePowerField = false;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;
  void HideSkill() override;
  bool IsFieldUp() const override { return isWhilePowerField; }
  // The fall's end: the owner is no longer protected.
  void StopProtected();

 protected:
  bool Shoots() const override { return IsMaxLevel; }
  CharacterBase* ShotTarget() override;
  bool AimsAtIndicators() const override { return true; }
  bool ShotIsFromSkill() const override { return true; }
  void OnDestroy() override;

 private:
  // The field is down: no protection, no hum.
  void EndField();
};

}  // namespace Quenthal
