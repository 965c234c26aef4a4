#pragma once
// Shadow Strike, the shinobi's second class skill: a half-transparent dash
// that leaves a fog and a burst where it starts and hits each opponent at
// most once (in the survival tower each of the wave, elsewhere only the
// first it touches). Its weapon is harmful from the first moment. No
// close-range shortcut. Main thread.

#include "combat/skills/SkillController_Dash.h"

namespace Quenthal {

class SkillController_ShadowStrike : public SkillController_Dash {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_shadowstrike";
  static constexpr float DashAlpha = 0.3f;
  // Sprites 1, 2 and 3 follow sprite 0 at these steps.
  static constexpr float SpriteInterval = 0.1f;

  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Skill_Fog;
  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Skill_Boom;

  void BaseSetup() override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;

 protected:
  const char* DataFilePath() const override { return DataFile; }
  size_t EffectSpriteCount() const override { return 4; }
  void OnDashStarting() override;
  void OnDashArmed(bool flipX) override;
  bool IsShadowStrike() const override { return true; }
  bool RewindsEffectSprite() const override { return true; }
  float EffectSpriteY(const Engine::SpriteAnimator& sprite) const override;
  bool MirrorsEffectSprite(bool flipX) const override { return !flipX; }
  void OnDashEnding() override;
  void OnDashForcedEnd() override;
  void OnDestroy() override;

 private:
  void HideFogAndBurst();
};

}  // namespace Quenthal
