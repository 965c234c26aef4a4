#pragma once
// Bash, the spearman's shield leap: a jump the way the owner faces whose
// weapon hits each opponent once, and a crack on landing; a mythic owner's
// landing quakes the ground.
//
// The leap is 200 to 350 units long (the distance to the opponent, clamped)
// and takes 0.05 s per 50 units; its move is keyed by the owner, so one
// fighter's stop never ends another's leap. Two safety ends shortly after
// the leap's time give the controls back if the landing never came: one on
// the fighter, one on the central game state that keeps only a handle of
// this skill and does nothing once the skill is gone. The template carries
// the skill's own weapon (a helper weapon with its box, enabled only while
// leaping), the shield burst, and two effect sets: the small crack and dust
// and the mythic big ones. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class WeaponController;

class SkillController_Bash : public SkillController {
 public:
  static constexpr const char* DataFile = "JSONs/Skills/json_skill_bash";
  static constexpr const char* MythicDataFile = "JSONs/Talismans/Skills/json_skill_a_earthquake";
  static constexpr const char* MythicLevelKey = "MYTHICSKILL_EARTHQUAKE_LEVEL";
  static constexpr int32_t MythicLevelDefault = 10;
  static constexpr const char* LeapTweenPrefix = "Bash";
  // The leap's length and its time per 50 units.
  static constexpr float MinLeap = 200;
  static constexpr float MaxLeap = 350;
  static constexpr float LeapTimePer50 = 0.05f;
  static constexpr float LeapHeightFactor = 0.5f;
  // The safety ends come this long after the leap should have landed.
  static constexpr float SafetyMargin = 0.1f;
  // After the landing: controls and idle, then the bash flags.
  static constexpr float ControlsBackDelay = 0.1f;
  static constexpr float FlagsDelay = 0.15f;
  // The floor line and the depth of the big dust.
  static constexpr float FloorY = -105;
  static constexpr float BigDustZ = 140.5f;
  static constexpr float ShakeStrength = 50;
  static constexpr float ShakeTime = 0.35f;
  static constexpr float QuakeChecks[] = {0, 0.1f, 0.2f};
  static constexpr float CrackAlpha = 0.9f;
  static constexpr float FadeDelay = 0.4f;
  static constexpr float FadeTime = 1.5f;
  static constexpr float BigFadeDelay = 0.8f;
  static constexpr float BigFadeTime = 3.5f;

  // The template's parts, found by name in BaseSetup.
  Engine::Handle<Engine::ParticleSystem> shieldParticle;
  Callback callback;
  float Skill_StunTime = 10;
  Engine::Handle<Engine::Sprite> mainSprite;
  Engine::Handle<Engine::Sprite> mainSpriteBig;
  Engine::Handle<Engine::ParticleSystem> dustParticle;
  Engine::Handle<Engine::ParticleSystem> dustParticleBig;
  Engine::Handle<Engine::ParticleSystem> dustParticle2Big;
  Engine::Handle<WeaponController> weapon;
  std::vector<bool> isDamageDealt;
  float Skill_DamagePercent_Earthquake = 0;
  Engine::Handle<Engine::GameObject> containerSmallAssets;
  Engine::Handle<Engine::GameObject> containerBigAssets;
  float jumpDuration = 0.75f;
  Engine::Tween tweener;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PerUpgradeIncrease_Earthquake(const UpgradeEntry& increase, int32_t level);
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // Ends the bash at once: this owner's leap stops where it is and lands.
  void StopSkill() override;

  // A hook for the template's animation events: the hit sound and a stun
  // on the opponent.
  void onDealDamage();
  // The landing (the leap's end or StopSkill) and the safety end.
  void bashFinished();
  void forcedBashFinished();

  // The id of this owner's leap move.
  static std::string LeapTweenId(const CharacterBase* owner);

 protected:
  void OnDestroy() override;

 private:
  void bash();
  void earthquake();
  void tryDealDamage();
  void tryDealDamageOpponent(CharacterBase* opponent, size_t index);
  void TweenAlpha(float from, float to, float duration, Callback onComplete);
  void ResetAssets();
  Engine::Sprite* Crack() const;
  void ArmSafetyEnds();
  void SetWeaponBox(bool enabled);
  // What the safety end does to the fighter, from its handle alone.
  static void GiveControlsBack(CharacterBase* owner);
};

}  // namespace Quenthal
