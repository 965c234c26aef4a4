// The rig's movement: running, the jump with its roll and the mage's
// blink, blocking, landing and standing up.
#include <cmath>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Quenthal {

void SkeletonController::UpdateMovement(float dt) {
  if (IsWhileJump) airTime_ += dt;
}

// ---- running and blocking ----

void SkeletonController::Run(float direction) {
  if (IsWhileDying || IsWhileHit || IsLying() || IsWhileJump || IsWhileAttack || IsWhileBlock || IsWhileCharge)
    return;
  const bool backwards = IsGoingBackward || (direction > 0 && IsFlipped) || (direction < 0 && !IsFlipped);
  const auto clip = backwards ? EnumSkeletonAnimation::RunBackwards : EnumSkeletonAnimation::Run;
  if (CurrentAnimation != clip) SetAnimation(clip);
}

void SkeletonController::StopRunning() {
  if (IsWhileJump || IsWhileCharge) return;
  if (CurrentAnimation == EnumSkeletonAnimation::Run || CurrentAnimation == EnumSkeletonAnimation::RunBackwards)
    SetAnimation(EnumSkeletonAnimation::Idle);
}

void SkeletonController::Block() {
  if (!IsShieldClass() || IsWhileBlock) return;
  if (IsWhileDying || IsWhileHit || IsLying() || IsWhileJump || IsWhileAttack) return;
  IsWhileBlock = true;
  SetAnimation(EnumSkeletonAnimation::Block, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false, 1,
               0.05f, false, [this] {
                 if (IsWhileBlock)
                   SetAnimation(EnumSkeletonAnimation::BlockLoop, false, false, false, 0, 1, true,
                                Engine::PlayMode::StopSameLayer, false, 1, 0);
               });
}

void SkeletonController::ReleaseBlock() {
  if (!IsShieldClass() || !IsWhileBlock) return;
  IsWhileBlock = false;
  // Debt: the shield's own turn comes with the shield's art.
  SetAnimation(EnumSkeletonAnimation::Idle);
}

void SkeletonController::StopArrowShot() {}
void SkeletonController::loopBlock() {
  if (IsWhileBlock && IsShieldClass()) SetAnimation(EnumSkeletonAnimation::BlockLoop, false, 0);
}
// Held for the skill that pulls in a loop.
void SkeletonController::loopPull() {}
void SkeletonController::flipShield() {}
void SkeletonController::normalFlipShield() {}

// ---- jumping ----

bool SkeletonController::Jump(bool forced, bool forcedRoll, bool) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (!forced && (!IsJumpAvailable || (fighter && !fighter->IsJumpAvailable) || IsWhileCharge)) return false;
  if (IsWhileDying || IsWhileHit || IsLying()) return false;
  if (IsWhileJump) {
    DoubleJump(forcedRoll);
    return false;
  }
  // A real-time fight jumps only on the confirmed (forced) press.
  if (!forced && GameManager::IsRealTimePvP()) return false;

  IsWhileJump = true;
  airTime_ = 0;
  doubleJumpUsed_ = false;
  // One air attack and one air fireball per jump; the bow is lowered.
  mageIsWhileJumpAttackPerformed = false;
  isReadyToShot = false;
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  ResetAttackState();
  AttackType = EnumAttackType::AttackChain1;
  IsWhileBlock = false;
  // Debt: the jump's sound and dust come with the fight's sounds and particles.
  if (Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr)
    body->SetVelocity(Engine::Vector2{body->Velocity().x, JumpVelocity()});
  SetAnimation(EnumSkeletonAnimation::Jump, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false, 1,
               0.05f, false, [this] {
                 if (IsWhileJump && CurrentAnimation == EnumSkeletonAnimation::Jump)
                   SetAnimation(EnumSkeletonAnimation::InAir);
               });
  if (fighter && !fighter->IsComputerControlled())
    if (const GameManager* manager = GameManager::Instance())
      if (CharacterBase* enemy = manager->Enemy.Get(); enemy && enemy != fighter) enemy->ReactToOpponentJump();
  if (fighter) fighter->OnJumpPerformed();
  return true;
}

void SkeletonController::DoubleJump(bool forcedRoll) {
  if (doubleJumpUsed_) return;
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (Type == EnumClass::Mage) {
    // The mage blinks ahead instead (or where the skill sends it).
    doubleJumpUsed_ = true;
    const float direction = forcedJumpBlinkDirection != 0 ? static_cast<float>(forcedJumpBlinkDirection)
                                                          : (IsFlipped ? -1.0f : 1.0f);
    if (fighter) fighter->GetTransform()->Translate({direction * BlinkDistance, 0, 0});
    return;
  }
  if (!HasRoll() && !forcedRoll) return;
  doubleJumpUsed_ = true;
  IsWhileRoll = true;
  if (Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr)
    body->SetVelocity(Engine::Vector2{body->Velocity().x, JumpVelocity() * 0.75f});
  SetAnimation(EnumSkeletonAnimation::JumpRoll, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false,
               1, 0.05f, false, [this] {
                 if (IsWhileJump && CurrentAnimation == EnumSkeletonAnimation::JumpRoll)
                   SetAnimation(EnumSkeletonAnimation::InAir);
               });
}

void SkeletonController::JumpRoll(bool, bool) {}
void SkeletonController::JumpBlink(bool) {}
void SkeletonController::blink_Start() {}
void SkeletonController::blink_Middle() {}
void SkeletonController::blink_Finish() {}
void SkeletonController::blink_Finish_Instant() {}
void SkeletonController::playBlinkAnimation(Engine::SpriteAnimator*, bool) {}

void SkeletonController::OnLegsContact(Engine::GameObject* other) {
  if (!IsWhileJump || !other || other->Tag() != "Ground") return;
  // Still leaving the ground it stood on.
  CharacterBase* fighter = ReferencedCharacter.Get();
  const Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr;
  if (airTime_ <= 0 || (body && body->Velocity().y > 0)) return;
  Land();
}

void SkeletonController::Land() {
  // An archer's or a mage's attack in the air ends with the landing too.
  const bool wasJumpSwing =
      IsWhileAttack && (!IsWhileAttackChain || Type == EnumClass::Archer || Type == EnumClass::Mage);
  // Landing starts the chain again.
  AttackType = EnumAttackType::AttackChain1;
  IsWhileJump = false;
  IsWhileRoll = false;
  isMageJumpAttackPerformed = false;
  doubleJumpUsed_ = false;
  airTime_ = 0;
  if (wasJumpSwing) IsWhileAttack = IsWhileAttackAnimationAndDamageDealEnabled = false;
  if (IsWhileDying || IsWhileHit || IsLying() || IsWhileAttack) return;
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const bool running = fighter && (fighter->isRunning || fighter->MovementDirection() != 0);
  SetAnimation(running ? EnumSkeletonAnimation::Run : EnumSkeletonAnimation::Idle);
}

void SkeletonController::inAir() {
  if (IsWhileJump && !IsWhileAttack) SetAnimation(EnumSkeletonAnimation::InAir);
}

void SkeletonController::stand() {
  if (!PreventStandAutomatically && !IsWhileDying) ForcedStand();
}

// Dust of the fall comes with the fight's particles.
void SkeletonController::emitGroundEffectWhileLaying() {}

void SkeletonController::ForcedStand() {
  if (IsWhileDying || CurrentAnimation != EnumSkeletonAnimation::Lay) return;
  SetAnimation(EnumSkeletonAnimation::Stand, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false, 1,
               0.05f);
  SetPhase(Phase::Stand, StandTime);
}

}  // namespace Quenthal
