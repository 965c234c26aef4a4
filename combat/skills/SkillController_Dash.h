#pragma once
// What Charge and Shadow Strike share: a dash of MovementSpeed x 100 in the
// facing direction over 0.3 s (tween "Charge"), during which the fighter's
// own weapon hurts what it touches and the hit is multiplied by the
// skill's damage percent (the weapon reads the rig's charge flags). The
// level scaling from the skill's data file, the computer opponent's
// answer, the effect sprites, the end of the dash (the move's completion
// or StopSkill) and the 0.5 s safety end are shared; each skill adds its
// own steps through the hooks.
//
// The safety end runs twice: on the fighter, and on the central game
// state, which outlives the fighter and this skill. The latter keeps only
// handles: it does nothing once the fighter or its rig is gone, and when
// this skill object is gone (its set was rebuilt mid-dash) it still ends
// the charge on the rig. Main thread.

#include <cstddef>
#include <string>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class SpriteAnimator;
}

namespace Quenthal {

class CharacterBase;
class SkeletonController;
class WeaponController;

class SkillController_Dash : public SkillController {
 public:
  // The dash's length in the owner's movement speeds, and its time.
  static constexpr float DashDistancePerSpeed = 100;
  static constexpr float DashTime = 0.3f;
  // The weapon turns harmful this long after the start.
  static constexpr float ArmingDelay = 0.05f;
  // Both safety ends fire this long after the start.
  static constexpr float ForcedEndDelay = 0.5f;
  // After the dash ends: controls and idle, then the charge flag and facing.
  static constexpr float ControlsBackDelay = 0.1f;
  static constexpr float ChargeFlagDelay = 0.15f;
  // The depth of the effect sprites.
  static constexpr float EffectSpriteZ = 140;
  static constexpr const char* DashTweenId = "Charge";

  // The effect sprites of the skill's template ("SpriteAnimator_Skill_0", ...).
  std::vector<Engine::Handle<Engine::SpriteAnimator>> SpriteAnimator_Skill;
  Callback callback;
  // Whether the weapon's box was enabled before the dash.
  bool colliderStateBefore = false;

  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  // Ends the dash early: every "Charge" move stops where it is (also another
  // fighter's), then the dash's end.
  void StopSkill() override;

  // The weapon's while-charge hit callback.
  virtual void onDealDamage() {}
  // The dash's end: the move completed or StopSkill.
  void chargeFinished();
  // The safety end: only while the rig still charges.
  void forcedChargeFinished();

 protected:
  // The skill's data file, and how many effect sprites its template has.
  virtual const char* DataFilePath() const = 0;
  virtual size_t EffectSpriteCount() const = 0;
  // Finds the template's effect sprites by name.
  void FindEffectSprites();
  // The start shared by both skills (the Part's steps 1 to 7 of a use):
  // false when the skill may not start.
  bool BeginUse(CharacterBase* parent, CharacterBase* opponent,
                const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, Callback callback,
                bool forced);
  // The dash itself (sound, controls, arming, flags, clip, move).
  void charge(bool flipX);
  // The steps after the dash is under way: clamping, both safety ends and
  // the weapon's box.
  void ArmSafetyEnds();
  // Shows effect sprite i.
  void playSkillChargeAnimation(size_t i, bool flipX, bool world);
  void HideEffectSprites();
  // Shows sprite i after `delay` when the rig is still charging.
  void ShowEffectSpriteLater(size_t i, float delay, bool flipX, bool world);

  // ---- what each dash adds ----
  // Before the dash's own steps (Shadow Strike: transparency, one hit each).
  virtual void OnDashStarting() {}
  // At the arming moment (Shadow Strike: fog, burst and their sound).
  virtual void OnDashArmed(bool flipX) { (void)flipX; }
  // Whether the rig is in Shadow Strike while it dashes.
  virtual bool IsShadowStrike() const { return false; }
  // E1: Shadow Strike rewinds the sprite before showing it.
  virtual bool RewindsEffectSprite() const { return false; }
  // E3 and E5: where a shown sprite sits and when it is mirrored.
  virtual float EffectSpriteY(const Engine::SpriteAnimator& sprite) const;
  virtual bool MirrorsEffectSprite(bool flipX) const { return flipX; }
  // At the dash's end (chargeFinished) and the safety end.
  virtual void OnDashEnding() {}
  virtual void OnDashForcedEnd() {}

  void OnDestroy() override;

  // Shadow Strike's hold on the fighter let go: the weapon no longer forced
  // active (its one-hit list dropped), the fighter opaque again.
  static void ReleaseShadowForm(CharacterBase& owner);
  // What the safety end does to the fighter, from handles alone: it also
  // runs when this skill object is already gone. Nothing unless its rig
  // still charges.
  static void EndChargeOnRig(CharacterBase* owner, bool shadowStrike);
};

}  // namespace Quenthal
