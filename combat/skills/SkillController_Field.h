#pragma once
// What Power Field and Electric Field share: a timed field around the owner
// that, while it is up, flashes a shot sprite at an opponent every
// Skills_Delay seconds and hurts that opponent when it stands within
// Skill_Distance. The shot timer starts at the interval, so the first shot
// comes on the first frame after the field rises. The field comes down by
// itself when its time runs out (then the use's callback runs) or by
// StopSkill from outside (no callback). Each field adds its own visual, its
// own target and what it does to its owner through the hooks. Main thread.

#include <cstdint>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace Engine {
class SpriteAnimator;
class Transform;
}  // namespace Engine

namespace Quenthal {

class CharacterBase;

class SkillController_Field : public SkillController {
 public:
  // The raise and the fall of the field's visual.
  static constexpr float ScaleTime = 0.5f;
  // The shot interval and Power Field's time never drop below this.
  static constexpr float MinimumTime = 0.1f;

  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Shot;
  Callback callback;
  float Skill_Time = 10;
  float Skills_Delay = 0.1f;
  float Skill_Distance = 350;
  float Skill_Timer = 0;
  float Shot_Timer = 0;
  Engine::Handle<CharacterBase> closestOpponent;
  Engine::Vector2 closestEnemyPosition;

  float GetDuration() override { return Skill_Time; }
  float GetDelay() override { return Skills_Delay; }

  // Whether the field is up.
  virtual bool IsFieldUp() const = 0;
  // One frame of shooting: a shot when the interval has passed and a target
  // stands within reach.
  void updateElectricField();
  // The shot sprite's angle about z, in degrees, towards the aim point.
  float calculateShotRotation() const;

 protected:
  // ---- what each field decides ----
  // Whether the field shoots at all.
  virtual bool Shoots() const = 0;
  // The shot's target, or none (then nothing is shot this frame).
  virtual CharacterBase* ShotTarget() = 0;
  // Power Field aims from and at the fighters' markers above their heads.
  virtual bool AimsAtIndicators() const = 0;
  // Whether the shot's damage counts as a skill's.
  virtual bool ShotIsFromSkill() const = 0;

  // The template's effect sprite of that suffix, or none (logged).
  Engine::SpriteAnimator* FindEffectSprite(const char* suffix);
  // The start shared by both fields: the computer target's answer, the
  // callback and both timers.
  void RaiseTimers(CharacterBase* opponent, Callback onFinished);
  // Scales the visual from 0 to 1 over ScaleTime, dropping any scale tween
  // still running on it.
  static void ScaleIn(Engine::Transform* visual);
  // Plays the field's clip on the owner's rig, blended on layer 1.
  void PlayFieldClip();

  // Every frame: the cool-down, the shots, the time left and the natural
  // end; and the shot sprite follows its aim point while it plays.
  void Update() override;

 private:
  void orientShot();
  static float IndicatorY(const CharacterBase& fighter);
};

}  // namespace Quenthal
