// The fields' shared steps: the shots, their aim, the timers and the
// natural end.
#include "combat/skills/SkillController_Field.h"

#include <algorithm>
#include <cmath>

#include "balance/constants/VARNConstants.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

namespace {

// Drives a raised field frame by frame: Update ages the shot and field timers, fires through
// updateElectricField, and ends the use when its time is up. The derived skill decides through
// hooks whether the field is up, whom it shoots and how it aims. A shot stores its aim point in
// closestEnemyPosition, and orientShot turns the sprite towards it for as long as its clip plays.
// RaiseTimers must run before the field reports itself up, or Update would work with the last
// use's timers.
constexpr float kPi = 3.1415927f;

Engine::Vector2 Position2D(const CharacterBase& fighter) {
  return static_cast<Engine::Vector2>(fighter.GetTransform()->Position());
}

}  // namespace

Engine::SpriteAnimator* SkillController_Field::FindEffectSprite(const char* suffix) {
  return SkillTemplates::TemplateSprite(GetTransform(), SkillTemplates::EffectSpriteName(suffix));
}

void SkillController_Field::RaiseTimers(CharacterBase* opponent, Callback onFinished) {
  if (opponent && opponent->IsAI) opponent->ReactToOpponentSkill(SkillType, Skill_Time);
  callback = std::move(onFinished);
  Skill_Timer = Skill_Time;
  Shot_Timer = Skills_Delay;
}

// Starting from zero each time makes a raise look the same even if the last fall was cut short.
void SkillController_Field::ScaleIn(Engine::Transform* visual) {
  if (!visual) return;
  // A fall still under way would otherwise fight the new raise (and, for
  // Power Field, drop the new field's protection when it completes).
  Engine::Tweens::Kill(visual);
  visual->SetLocalScale({0, 0, 0});
  Engine::Tweens::Scale(visual, 1, ScaleTime).SetEase(Engine::Ease::InOutBounce);
}

void SkillController_Field::PlayFieldClip() {
  if (SkeletonController* rig = OwnerRig())
    rig->SetAnimation(RelatedSkeletonAnimation, true, false, true, 1, 1, true, Engine::PlayMode::StopSameLayer, false,
                      1, 0.5f);
}

// ---- every frame ----

void SkillController_Field::Update() {
  // Runs ahead of the early return below, so the base's per-frame work goes on while the field is
  // down.
  BaseUpdate();
  // Handled before the check for a raised field, so a shot fired just before the end still plays
  // out and is then switched off.
  if (Engine::SpriteAnimator* shot = SpriteAnimator_Shot.Get()) {
    if (shot->IsPlaying())
      orientShot();
    else if (shot->GetGameObject()->ActiveSelf())
      shot->GetGameObject()->SetActive(false);
  }
  if (!IsFieldUp()) return;
  if (Shoots()) updateElectricField();
  Skill_Timer -= Engine::Time::DeltaTime();
  if (Skill_Timer > 0) return;
  // The field must be down before the callback runs: if the callback raised a new one, a later
  // StopSkill would bring that down.
  StopSkill();
  // A copy: the callback may start the next use, which stores its own.
  if (Callback done = callback) done();
}

void SkillController_Field::updateElectricField() {
  // Time keeps adding up while no target is in reach, so a fighter who steps in after a long wait
  // is shot at on that frame.
  Shot_Timer += Engine::Time::DeltaTime();
  if (Shot_Timer < GetDelay()) return;
  CharacterBase* owner = Owner.Get();
  CharacterBase* target = ShotTarget();
  closestOpponent = target;
  if (!owner || !target) return;
  const Engine::Vector2 ownerAt = Position2D(*owner);
  const Engine::Vector2 targetAt = Position2D(*target);
  // Reach is measured between the fighters' own positions, even when the aim uses their markers.
  // Exactly Skill_Distance still counts as within reach.
  if (Engine::Vector2::Distance(ownerAt, targetAt) > Skill_Distance) return;

  closestEnemyPosition = targetAt;
  if (AimsAtIndicators()) closestEnemyPosition.y = IndicatorY(*target);
  // Time beyond the interval is dropped. With a delay of 0.1 s and frames of 0.04 s, the timer
  // reads 0.04, 0.08, 0.12, so shots come every 0.12 s.
  Shot_Timer = 0;
  if (Engine::SpriteAnimator* shot = SpriteAnimator_Shot.Get()) {
    shot->GetGameObject()->SetActive(true);
    // Turned before it plays, so it doesn't start at the previous shot's angle. Stop then lets a
    // clip that is still running begin again.
    orientShot();
    shot->Stop();
    shot->Play();
  }

  bool isCritical = false;
  // The roll also fills isCritical, so it must come before the flag is copied into the hit.
  const float damage = RollSkillDamage(*owner, isCritical);
  GotDamageOptions hit;
  hit.isCritical = isCritical;
  hit.damageColor = VARNConstants::DamageColor_Basic;
  hit.isStrong = false;
  hit.direction = KnockDirection(ownerAt.x, targetAt.x, target->Skeleton.Get());
  hit.doHurtAnimation = true;
  hit.shouldIncreaseCombo = true;
  hit.useReflect = false;
  // A fighter on the floor takes the shots without being thrown about.
  hit.noHurtAnimationWhenLaying = true;
  hit.bypassBlock = false;
  hit.isFromSkill = ShotIsFromSkill();
  target->GotDamage(owner, damage, hit);
}

float SkillController_Field::IndicatorY(const CharacterBase& fighter) {
  // A fighter without its marker aims from its own height.
  const Engine::GameObject* indicator = fighter.CharacterIndicator.Get();
  return indicator ? indicator->GetTransform()->Position().y : fighter.GetTransform()->Position().y;
}

float SkillController_Field::calculateShotRotation() const {
  const CharacterBase* owner = Owner.Get();
  if (!owner) return 0;
  const Engine::Vector2 origin{owner->GetTransform()->Position().x,
                               AimsAtIndicators() ? IndicatorY(*owner) : owner->GetTransform()->Position().y};
  // Equal x would divide by zero, so the angle starts at 0 there. Otherwise atan gives a value
  // between -90 and 90 and can't tell left from right.
  float angle = closestEnemyPosition.x == origin.x
                    ? 0
                    : std::atan((closestEnemyPosition.y - origin.y) / (closestEnemyPosition.x - origin.x)) * 180 / kPi;
  const SkeletonController* rig = OwnerRig();
  if (rig && rig->IsFlipped) angle = 360 - angle;
  // Adds the half turn for a target on the left. Unflipped, a target 100 left and 100 up gives
  // -45, then 135. Flipped, the same target gives 405, then 585, which is the same direction as
  // 225; the result is not brought back into 0 to 360.
  if (closestEnemyPosition.x < origin.x) angle += 180;
  return angle;
}

void SkillController_Field::orientShot() {
  Engine::SpriteAnimator* shot = SpriteAnimator_Shot.Get();
  if (!shot) return;
  const SkeletonController* rig = OwnerRig();
  if (Engine::Sprite* picture = shot->GetGameObject()->GetComponent<Engine::Sprite>())
    picture->SetFlipX(rig && rig->IsFlipped);
  // The aim point stays as the shot stored it, but the owner's position is read anew, so the angle
  // changes as the owner moves.
  shot->GetTransform()->SetLocalEulerZ(calculateShotRotation());
}

}  // namespace Quenthal
