#pragma once
// Charge, the shield fighter's first class skill: a dash that ends at its
// first hit, which heals the fighter at the top levels. Started already in
// close range of its target, it strikes at once (not a jumping target). A
// mythic fighter may charge twice per cool-down. Main thread.

#include "combat/skills/SkillController_Dash.h"

namespace Quenthal {

class SkillController_Charge : public SkillController_Dash {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_charge";
  // The close-range lunge: MovementSpeed x 20 over 0.06 s.
  static constexpr float LungeDistancePerSpeed = 20;
  static constexpr float LungeTime = 0.06f;
  static constexpr float SecondSpriteDelay = 0.2f;
  static constexpr const char* LungeTweenId = "ChargeSmall";

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // At the top levels a hit heals the fighter by its share of maximum HP.
  void onDealDamage() override;

 protected:
  const char* DataFilePath() const override { return DataFile; }
  size_t EffectSpriteCount() const override { return 2; }
};

}  // namespace Quenthal
