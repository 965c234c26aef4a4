#pragma once
// Electric Field, a computer fighter's timed field that shoots at the
// nearest opponent within reach at every level, without shielding its
// owner; it has no sound. Its status effect shows the field's icon and time
// on the owner's HUD. Main thread.

#include "combat/skills/SkillController_Field.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Quenthal {

class SkillController_ElectricField : public SkillController_Field {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_electricfield";
  static constexpr const char* FieldSprite = "Field";
  static constexpr const char* ShotSprite = "Shot";

  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Field;
  bool isWhileElectricField = false;
  // Both sprites take it after set-up.
  Engine::Color DefaultColor = Engine::Color::white();

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;
  void HideSkill() override;
  bool IsFieldUp() const override { return isWhileElectricField; }

 protected:
  bool Shoots() const override { return true; }
  CharacterBase* ShotTarget() override { return GetNearestOpponent(); }
  bool AimsAtIndicators() const override { return false; }
  bool ShotIsFromSkill() const override { return false; }
};

}  // namespace Quenthal
