// The basic attack: the melee chain, the archer's arrows and close-range
// blow, the mage's fireballs, the attacks from a jump, and the attack clips'
// events.
#include <cmath>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Quenthal {

namespace {

bool IsChainStep(EnumAttackType type) {
  return type == EnumAttackType::AttackChain1 || type == EnumAttackType::AttackChain2 ||
         type == EnumAttackType::AttackChain3;
}

EnumAttackType NextChainStep(EnumAttackType type) {
  switch (type) {
    case EnumAttackType::AttackChain1: return EnumAttackType::AttackChain2;
    case EnumAttackType::AttackChain2: return EnumAttackType::AttackChain3;
    default: return EnumAttackType::AttackChain1;
  }
}

EnumSkeletonAnimation SwingClip(EnumAttackType type) {
  switch (type) {
    case EnumAttackType::AttackChain2: return EnumSkeletonAnimation::Attack02;
    case EnumAttackType::AttackChain3: return EnumSkeletonAnimation::Attack03;
    case EnumAttackType::AttackFromJump: return EnumSkeletonAnimation::AttackWhileJump;
    default: return EnumSkeletonAnimation::Attack01;
  }
}

}  // namespace

void SkeletonController::UpdateAttack(float dt) {
  if (chainTimer_ > 0 && !IsWhileAttack) {
    chainTimer_ -= dt;
    if (chainTimer_ <= 0) EndChain();
  }
}

void SkeletonController::ResetAttackState() {
  attackQueued_ = false;
  chainTimer_ = 0;
}

void SkeletonController::Attack(bool forceAttackType, EnumAttackType forcedAttackType, bool, bool, bool,
                                bool ignoreWhileHitPrevent) {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (IsWhileDying || IsLying() || IsWhileBlock || IsWhileRoll || IsWhileCharge) return;
  if (IsWhileHit && !ignoreWhileHitPrevent) return;
  if (fighter && !fighter->IsAttackAvailable) return;
  if (IsWhileJump) {
    // One swing per jump.
    if (IsWhileAttack || jumpAttackDone_) return;
    jumpAttackDone_ = true;
    if (Type == EnumClass::Mage) isMageJumpAttackPerformed = true;
    StartSwing(EnumAttackType::AttackFromJump);
    return;
  }
  if (forceAttackType && IsChainStep(forcedAttackType)) {
    StartSwing(forcedAttackType);
    return;
  }
  // A press during a swing continues the chain when the swing ends.
  if (IsWhileAttack) {
    attackQueued_ = true;
    return;
  }
  EndJumpSwingType();
  StartSwing(AttackType);
}

void SkeletonController::StartSwing(EnumAttackType type) {
  IsWhileAttack = true;
  attackIdleTimer = 0;
  attackQueued_ = false;
  chainTimer_ = 0;
  IsWhileAttackAnimationAndDamageDealEnabled = false;
  if (IsChainStep(type)) {
    IsWhileAttackChain = true;
    swingingStep_ = type;
    AttackType = NextChainStep(type);
  } else if (type == EnumAttackType::AttackFromJump) {
    // The weapon reads the swing's kind from AttackType.
    if (IsChainStep(AttackType)) chainBeforeJumpSwing_ = AttackType;
    AttackType = type;
  }
  SetAnimation(SwingClip(type), false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false, 1, 0);
  // The archer draws an arrow with each swing on the ground; from a jump it
  // shoots down without drawing.
  if (Type == EnumClass::Archer && type != EnumAttackType::AttackFromJump)
    if (WeaponController* bow = MainWeapon.Get()) bow->PrepareArrow(0, false, false, false, false, false);
}

void SkeletonController::SwingEnded() {
  IsWhileAttackAnimationAndDamageDealEnabled = false;
  if (!IsWhileAttackChain) {
    // The swing of a jump.
    IsWhileAttack = false;
    EndJumpSwingType();
    if (IsWhileJump) SetAnimation(EnumSkeletonAnimation::InAir);
    return;
  }
  if (swingingStep_ == EnumAttackType::AttackChain3) {
    EndChain();
    return;
  }
  IsWhileAttack = false;
  if (attackQueued_) {
    StartSwing(AttackType);
    return;
  }
  chainTimer_ = ChainWindow;
  SetAnimation(EnumSkeletonAnimation::Idle);
}

void SkeletonController::EndJumpSwingType() {
  if (AttackType == EnumAttackType::AttackFromJump) AttackType = chainBeforeJumpSwing_;
}

void SkeletonController::EndChain() {
  const bool wasSwinging = IsWhileAttack || IsWhileAttackChain;
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  AttackType = EnumAttackType::AttackChain1;
  attackQueued_ = false;
  chainTimer_ = 0;
  if (wasSwinging && !IsWhileJump && !IsWhileHit && !IsLying()) SetAnimation(EnumSkeletonAnimation::Idle);
}

void SkeletonController::StopAttackFromDoubleMove() {
  if (IsWhileAttack || IsWhileAttackChain) EndChain();
}

void SkeletonController::StopMageCharge() { IsWhileMageCharge = IsWhileChargeDealingDamage = false; }

void SkeletonController::AttackShot(bool, bool, bool) {}
void SkeletonController::AttackFireball() {}
void SkeletonController::AttackCloseRange() {}
void SkeletonController::Attack01() {}
void SkeletonController::Attack02() {}
void SkeletonController::Attack03() {}
void SkeletonController::AttackWhileJump() {}
void SkeletonController::attackWhileJumpArcher(bool) {}
CharacterBase* SkeletonController::GetNearestEnemy() {
  const GameManager* manager = GameManager::Instance();
  return manager ? manager->Enemy.Get() : nullptr;
}
void SkeletonController::PlayIceBulletEffect(CharacterBase*) {}
void SkeletonController::stopArrowShot() {}
void SkeletonController::stopFireballs() {}
void SkeletonController::stopAllFireballs() {}
void SkeletonController::stopAllArrows() {}
void SkeletonController::stopSuperShot() {}
void SkeletonController::mageChargeFinished() {}

// ---- the attack clips' events ----

void SkeletonController::startDoingDamageInAttackAnimation() {
  if (IsWhileAttack) IsWhileAttackAnimationAndDamageDealEnabled = true;
}

void SkeletonController::stopDoingDamageInAttackAniamtion() {
  if (IsWhileAttack) IsWhileAttackAnimationAndDamageDealEnabled = false;
}

void SkeletonController::arrowShot() {
  if (!IsWhileAttack) return;
  // The archer's swing releases its arrow when its blow would land.
  if (WeaponController* bow = Type == EnumClass::Archer ? MainWeapon.Get() : nullptr) {
    if (IsWhileAttackChain)
      bow->ShotArrow(std::nullopt, false);
    else
      bow->ShotArrowDown();
  }
}

void SkeletonController::attack01Finished() {
  if (IsWhileAttack) SwingEnded();
}
void SkeletonController::attack02Finished() {
  if (IsWhileAttack) SwingEnded();
}
void SkeletonController::attack03Finished() {
  if (IsWhileAttack) SwingEnded();
}
void SkeletonController::attackFromChainFinished() {}
void SkeletonController::attackCloseRangeFinished() {}
void SkeletonController::idleToAttackFinished() {}
void SkeletonController::stopArrowPreparationMove() {}
void SkeletonController::attackShotFinished() {}
void SkeletonController::attackShotFullyFinished() {}
void SkeletonController::fireballShot() {}
void SkeletonController::attackFireballFinished() {}
void SkeletonController::attackFromDoubleMoveFinished() {}

}  // namespace Quenthal
