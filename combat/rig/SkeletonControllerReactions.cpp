// The rig's reactions to hits: the light and the strong hurt with their
// knock-backs, stun, freeze and death.
#include <cmath>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Quenthal {

void SkeletonController::UpdateReactions(float dt) {
  if (knockTimer_ > 0) {
    knockTimer_ -= dt;
    CharacterBase* fighter = ReferencedCharacter.Get();
    if (Engine::Rigidbody* body = knockTimer_ <= 0 && fighter ? fighter->Body() : nullptr)
      body->SetVelocity(Engine::Vector2{0, body->Velocity().y});
  }
  if (phase_ != Phase::None) {
    phaseTimer_ -= dt;
    if (phaseTimer_ <= 0) PhaseEnded();
  }
}

void SkeletonController::ResetReactionState() { phase_ = Phase::None; }

void SkeletonController::Knock(float direction, float x, float y, float seconds) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr;
  if (!body) return;
  const float side = direction < 0 ? -1.0f : 1.0f;
  body->SetVelocity(Engine::Vector2{side * x, y > 0 ? y : body->Velocity().y});
  knockTimer_ = seconds;
}

void SkeletonController::Hurt(float direction, float xVelocityMultiplier, float yVelocityMultiplier,
                              bool avoidHitAnimation) {
  if (IsWhileDying) return;
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  AttackType = EnumAttackType::AttackChain1;
  ResetAttackState();
  // A hit taken on the raised shield pushes the fighter back inside its guard.
  const bool guarding = IsWhileBlock;
  IsWhileHit = true;
  Knock(direction, HurtVelocityX * xVelocityMultiplier, HurtVelocityY * yVelocityMultiplier, HurtTime);
  if (!avoidHitAnimation && !guarding)
    SetAnimation(EnumSkeletonAnimation::Hurt01, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false,
                 1, 0.05f);
  SetPhase(Phase::Hurt, HurtTime);
}

void SkeletonController::HurtStrong(float direction, float xVelocityMultiplier, float yVelocityMultiplier, bool) {
  if (IsWhileDying) return;
  if (!IsVulnerableToHurtStrong) {
    Hurt(direction, xVelocityMultiplier, yVelocityMultiplier, false);
    return;
  }
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  AttackType = EnumAttackType::AttackChain1;
  ResetAttackState();
  IsWhileBlock = false;
  IsWhileHit = true;
  Knock(direction, HurtStrongVelocityX * xVelocityMultiplier, HurtStrongVelocityY * yVelocityMultiplier,
        HurtStrongTime);
  SetAnimation(EnumSkeletonAnimation::Hurt02, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false,
               1, 0.05f);
  SetPhase(Phase::HurtStrong, HurtStrongTime);
}

void SkeletonController::SetPhase(Phase phase, float seconds) {
  phase_ = phase;
  phaseTimer_ = seconds;
}

void SkeletonController::PhaseEnded() {
  const Phase ended = phase_;
  phase_ = Phase::None;
  if (IsWhileDying) return;
  switch (ended) {
    case Phase::Hurt:
      IsWhileHit = false;
      SetAnimation(IsWhileJump    ? EnumSkeletonAnimation::InAir
                   : IsWhileBlock ? EnumSkeletonAnimation::BlockLoop
                                  : EnumSkeletonAnimation::Idle);
      break;
    case Phase::HurtStrong:
      SetAnimation(EnumSkeletonAnimation::Lay, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false,
                   1, 0.05f);
      SetPhase(Phase::Lay, LayTime);
      break;
    case Phase::Lay:
      // Held down (a skill, a status effect) until ForcedStand.
      if (!PreventStandAutomatically) ForcedStand();
      break;
    case Phase::Stand:
      Idle();
      break;
    case Phase::None:
      break;
  }
}

void SkeletonController::Stun() {
  if (IsWhileDying) return;
  IsWhileBlock = false;
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  AttackType = EnumAttackType::AttackChain1;
  ResetAttackState();
  isVulnerable = true;
  SetAnimation(EnumSkeletonAnimation::Stun);
}

void SkeletonController::Freeze() {
  if (IsWhileDying) return;
  IsWhileBlock = false;
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  AttackType = EnumAttackType::AttackChain1;
  ResetAttackState();
  SetAnimation(EnumSkeletonAnimation::Freeze, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false,
               1, 0);
}

void SkeletonController::Die(float direction, bool isStrong, bool isDistance) {
  if (IsWhileDying) return;
  // A frozen pose would hold against the death clip.
  RemoveFreezeEffects();
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  IsWhileBlock = IsWhileRoll = false;
  ResetAttackState();
  phase_ = Phase::None;
  if (isStrong) Knock(direction, HurtStrongVelocityX, HurtStrongVelocityY * 0.5f, HurtStrongTime);
  IsWhileDying = true;
  const auto clip = isStrong ? EnumSkeletonAnimation::Die02
                             : isDistance ? EnumSkeletonAnimation::Die03 : EnumSkeletonAnimation::Die01;
  SetAnimation(clip, true, false, false, 0, 1, true, Engine::PlayMode::StopAll, false, 1, 0);
}

void SkeletonController::StopSkill_StopSpidersRush() {
  if (SkillController* skill = SkillOf(EnumSkillType::SpidersRush)) skill->StopSkill();
}

void SkeletonController::StopSkill_SpinningAxe() {
  if (SkillController* skill = SkillOf(EnumSkillType::A_SpinningAxe)) skill->StopSkill();
}

void SkeletonController::StopSkill_StopJumpBack() {
  if (SkillController* skill = SkillOf(EnumSkillType::JumpBack)) skill->StopSkill();
}

}  // namespace Quenthal
