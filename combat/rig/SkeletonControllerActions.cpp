// The rig's actions: running, blocking, the jump and its landing, the basic
// attack chain driven by its clips' events, hurt and knock-down with the
// stand-up, stun, freeze, death and turning.
#include <cmath>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Quenthal {

namespace {

// Moves a fighter between its states with flags such as IsWhileJump, IsWhileAttack and IsWhileHit,
// which actions like Run, Block and Attack check before they start a clip. A swing advances on
// clip events: Attack calls StartSwing, the events open and close the damage flag, and a finished
// event reaches SwingEnded, which starts the queued step, rests or closes the chain. Hurt states
// advance on time instead: SetPhase stores the phase and its length, and PhaseEnded picks what
// follows. Pushes and jumps set the velocity of the fighter's Rigidbody and are skipped when it
// has none, while the poses still change.
bool IsChainStep(EnumAttackType type) {
  return type == EnumAttackType::AttackChain1 || type == EnumAttackType::AttackChain2 ||
         type == EnumAttackType::AttackChain3;
}

// The order wraps: AttackChain1 gives AttackChain2, AttackChain2 gives AttackChain3, and
// AttackChain3 or a value outside the chain gives AttackChain1. StartSwing stores the result at
// once, so during a ground swing AttackType already names the next step.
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

bool SkeletonController::IsShieldClass(EnumClass type) {
  return type == EnumClass::WeaponShield || type == EnumClass::Spearman || type == EnumClass::Paladin;
}

// A rig without a fighter is judged by its own flags alone. When a GameManager exists, only its
// current Player or Enemy can be hit, so another fighter present in the scene is refused.
bool SkeletonController::IsVulnerable() const {
  if (!isVulnerable || IsWhileCharge || IsProtectedByShield) return false;
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter) return true;
  if (fighter->GoIntoScreen || fighter->GoOutOfScreen) return false;
  // Outside a fight (menus) every fighter counts as the active one.
  if (const GameManager* manager = GameManager::Instance())
    return manager->Player.Get() == fighter || manager->Enemy.Get() == fighter;
  return true;
}

// ---- running and blocking ----

void SkeletonController::Run(float direction) {
  if (IsWhileDying || IsWhileHit || IsLying() || IsWhileJump || IsWhileAttack || IsWhileBlock || IsWhileCharge)
    return;
  // A rig that is not flipped faces positive x, so direction -1 runs backwards there and forwards
  // once flipped. Direction 0 counts as forwards unless IsGoingBackward is set.
  const bool backwards = IsGoingBackward || (direction > 0 && IsFlipped) || (direction < 0 && !IsFlipped);
  const auto clip = backwards ? EnumSkeletonAnimation::RunBackwards : EnumSkeletonAnimation::Run;
  if (CurrentAnimation != clip) SetAnimation(clip);
}

void SkeletonController::StopRunning() {
  // Only a running clip gives way to Idle below, so calling this without any movement does not cut
  // a swing, a raised shield or a hurt pose.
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
                 // This runs after the Block clip's length, when the block may already be released
                 // or broken. Without the check the loop would replace the pose that followed.
                 if (IsWhileBlock)
                   SetAnimation(EnumSkeletonAnimation::BlockLoop, false, false, false, 0, 1, true,
                                Engine::PlayMode::StopSameLayer, false, 1, 0);
               });
}

void SkeletonController::ReleaseBlock() {
  // A release without a raised shield stops here. Otherwise it would put Idle over whatever clip
  // is playing and, through SetAnimation, cancel the fighter's movement direction.
  if (!IsShieldClass() || !IsWhileBlock) return;
  IsWhileBlock = false;
  // Debt: the shield's own turn comes with the shield's art.
  SetAnimation(EnumSkeletonAnimation::Idle);
}

// ---- jumping ----

bool SkeletonController::Jump(bool forced, bool forcedRoll, bool) {
  // Returns true only when the fighter leaves the ground: a press in the air is handed to
  // DoubleJump and still reports false. A forced jump skips the availability and charge checks,
  // but not those for dying, being hit or lying.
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
  // OnLegsContact ignores the ground while this is zero, so contact with the floor at take-off
  // does not end the jump at once.
  airTime_ = 0;
  doubleJumpUsed_ = false;
  jumpAttackDone_ = false;
  // Taking off drops the current swing, its queued press and the chain's progress. A chain
  // interrupted by a jump therefore starts again at AttackChain1.
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  attackQueued_ = false;
  chainTimer_ = 0;
  AttackType = EnumAttackType::AttackChain1;
  IsWhileBlock = false;
  // Debt: the jump's sound and dust come with the fight's sounds and particles.
  if (Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr)
    body->SetVelocity(Engine::Vector2{body->Velocity().x, JumpVelocity()});
  SetAnimation(EnumSkeletonAnimation::Jump, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false, 1,
               0.05f, false, [this] {
                 // A jump swing or a roll may have changed the clip, or the fighter may have
                 // landed, before this runs. Both conditions are needed to keep InAir from cutting
                 // those poses.
                 if (IsWhileJump && CurrentAnimation == EnumSkeletonAnimation::Jump)
                   SetAnimation(EnumSkeletonAnimation::InAir);
               });
  // Only a fighter that is not computer controlled prompts the opponent, so a computer's own jump
  // does not set off a reaction here.
  if (fighter && !fighter->IsComputerControlled())
    if (const GameManager* manager = GameManager::Instance())
      if (CharacterBase* enemy = manager->Enemy.Get(); enemy && enemy != fighter) enemy->ReactToOpponentJump();
  if (fighter) fighter->OnJumpPerformed();
  return true;
}

void SkeletonController::DoubleJump(bool forcedRoll) {
  // One extra move per jump; Jump and Land clear the flag.
  if (doubleJumpUsed_) return;
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (Type == EnumClass::Mage) {
    // The mage blinks ahead instead (or where the skill sends it).
    doubleJumpUsed_ = true;
    // A value of 0 means no forced direction, so the facing decides: a flipped mage moves by
    // -BlinkDistance on x. Only the position changes, so the rise or fall continues at its current
    // speed.
    const float direction = forcedJumpBlinkDirection != 0 ? static_cast<float>(forcedJumpBlinkDirection)
                                                          : (IsFlipped ? -1.0f : 1.0f);
    if (fighter) fighter->GetTransform()->Translate({direction * BlinkDistance, 0, 0});
    return;
  }
  // Returning before the flag is set leaves the extra move unspent, so a later forced roll in the
  // same jump still works.
  if (!HasRoll() && !forcedRoll) return;
  doubleJumpUsed_ = true;
  // Attack refuses while this is set, so a rolling fighter cannot swing until Land clears it.
  IsWhileRoll = true;
  // The vertical speed is replaced, not added to: a roll rises at three quarters of the jump's
  // speed however fast the fighter was falling. The horizontal speed is kept.
  if (Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr)
    body->SetVelocity(Engine::Vector2{body->Velocity().x, JumpVelocity() * 0.75f});
  SetAnimation(EnumSkeletonAnimation::JumpRoll, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false,
               1, 0.05f, false, [this] {
                 if (IsWhileJump && CurrentAnimation == EnumSkeletonAnimation::JumpRoll)
                   SetAnimation(EnumSkeletonAnimation::InAir);
               });
}

void SkeletonController::OnLegsContact(Engine::GameObject* other) {
  if (!IsWhileJump || !other || other->Tag() != "Ground") return;
  // Still leaving the ground it stood on.
  CharacterBase* fighter = ReferencedCharacter.Get();
  const Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr;
  if (airTime_ <= 0 || (body && body->Velocity().y > 0)) return;
  Land();
}

void SkeletonController::Land() {
  // Has to be read before the flags are cleared. A jump swing sets IsWhileAttack without
  // IsWhileAttackChain, which is how it is told from a ground swing.
  const bool wasJumpSwing = IsWhileAttack && !IsWhileAttackChain;
  EndJumpSwingType();
  IsWhileJump = false;
  IsWhileRoll = false;
  isMageJumpAttackPerformed = false;
  doubleJumpUsed_ = false;
  jumpAttackDone_ = false;
  airTime_ = 0;
  if (wasJumpSwing) IsWhileAttack = IsWhileAttackAnimationAndDamageDealEnabled = false;
  // A fighter hurt in the air keeps its hurt clip on landing. IsWhileJump is already cleared, so
  // PhaseEnded later picks a ground pose instead of InAir.
  if (IsWhileDying || IsWhileHit || IsLying() || IsWhileAttack) return;
  const CharacterBase* fighter = ReferencedCharacter.Get();
  // Choosing Idle makes SetAnimation cancel the movement direction, so a fighter still moving has
  // to go straight to Run or it would stop on touching down.
  const bool running = fighter && (fighter->isRunning || fighter->MovementDirection() != 0);
  SetAnimation(running ? EnumSkeletonAnimation::Run : EnumSkeletonAnimation::Idle);
}

// An attacker at x 2 and a rig at x 5 give 1, or -1 when the rig is flipped. Equal positions count
// as an attacker on the right. A forced value replaces the comparison but has its sign turned by
// the flip as well.
float SkeletonController::KnockDirection(float attackerX, std::optional<float> forced) const {
  const float d = forced ? *forced : (attackerX < GetTransform()->Position().x ? 1.0f : -1.0f);
  return IsFlipped ? -d : d;
}

// ---- the attack chain ----

void SkeletonController::Attack(bool forceAttackType, EnumAttackType forcedAttackType, bool, bool, bool,
                                bool ignoreWhileHitPrevent) {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (IsWhileDying || IsLying() || IsWhileBlock || IsWhileRoll || IsWhileCharge) return;
  if (IsWhileHit && !ignoreWhileHitPrevent) return;
  if (fighter && !fighter->IsAttackAvailable) return;
  if (IsWhileJump) {
    // One swing per jump.
    if (IsWhileAttack || jumpAttackDone_) return;
    // Stays set after the swing ends, so a second press in the same jump does nothing. Land and
    // the next Jump clear it.
    jumpAttackDone_ = true;
    if (Type == EnumClass::Mage) isMageJumpAttackPerformed = true;
    StartSwing(EnumAttackType::AttackFromJump);
    return;
  }
  // A forced chain step starts at once, even over a running swing. A forced type outside the chain
  // falls through and is treated like a plain press.
  if (forceAttackType && IsChainStep(forcedAttackType)) {
    StartSwing(forcedAttackType);
    return;
  }
  // A press during a swing continues the chain when the swing ends.
  if (IsWhileAttack) {
    // A flag and not a count: three presses during one swing still queue a single step.
    attackQueued_ = true;
    return;
  }
  // If AttackType still held AttackFromJump, the next line would play the jump swing on the
  // ground, so the saved chain step is restored first.
  EndJumpSwingType();
  StartSwing(AttackType);
}

void SkeletonController::StartSwing(EnumAttackType type) {
  IsWhileAttack = true;
  attackIdleTimer = 0;
  attackQueued_ = false;
  chainTimer_ = 0;
  // The wind-up deals no damage; the clip's own event switches this on later.
  IsWhileAttackAnimationAndDamageDealEnabled = false;
  if (IsChainStep(type)) {
    IsWhileAttackChain = true;
    // swingingStep_ is the step being played and AttackType the one to come. Starting AttackChain2
    // leaves them at AttackChain2 and AttackChain3.
    swingingStep_ = type;
    AttackType = NextChainStep(type);
  } else if (type == EnumAttackType::AttackFromJump) {
    // The weapon reads the swing's kind from AttackType.
    if (IsChainStep(AttackType)) chainBeforeJumpSwing_ = AttackType;
    // The chain step was saved just above, because this overwrites it; EndJumpSwingType puts it
    // back.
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
  // The third step closes the chain even with a press queued; EndChain drops that press and the
  // next attack starts at AttackChain1.
  if (swingingStep_ == EnumAttackType::AttackChain3) {
    EndChain();
    return;
  }
  // IsWhileAttackChain stays set between steps, which lets EndChain and StopAttackFromDoubleMove
  // recognise a chain that is waiting for its next press.
  IsWhileAttack = false;
  if (attackQueued_) {
    StartSwing(AttackType);
    return;
  }
  // With no press queued the chain waits here. AttackType keeps the next step, so a press after
  // AttackChain1 starts AttackChain2 unless something has reset the chain first.
  chainTimer_ = ChainWindow;
  SetAnimation(EnumSkeletonAnimation::Idle);
}

// Changes nothing unless AttackType holds the jump swing, so Land, Attack and SwingEnded can call
// it without checking.
void SkeletonController::EndJumpSwingType() {
  if (AttackType == EnumAttackType::AttackFromJump) AttackType = chainBeforeJumpSwing_;
}

void SkeletonController::EndChain() {
  // Read before the flags are cleared, so that ending a chain that was not running leaves the
  // current clip alone.
  const bool wasSwinging = IsWhileAttack || IsWhileAttackChain;
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  AttackType = EnumAttackType::AttackChain1;
  attackQueued_ = false;
  chainTimer_ = 0;
  if (wasSwinging && !IsWhileJump && !IsWhileHit && !IsLying()) SetAnimation(EnumSkeletonAnimation::Idle);
}

void SkeletonController::OnAnimationEvent(const Engine::AnimationEvent& event) {
  const std::string& name = event.functionName;
  // The pose's own steps: the block held, the jump's rise over, up again.
  if (name == "loopBlock") {
    if (IsWhileBlock && IsShieldClass()) SetAnimation(EnumSkeletonAnimation::BlockLoop, false, 0);
    return;
  }
  if (name == "inAir") {
    if (IsWhileJump && !IsWhileAttack) SetAnimation(EnumSkeletonAnimation::InAir);
    return;
  }
  if (name == "stand") {
    // PreventStandAutomatically stops this event as it stops the Lay timer. ForcedStand itself
    // checks that the rig is lying.
    if (!PreventStandAutomatically && !IsWhileDying) ForcedStand();
    return;
  }
  // Dust of the fall comes with the fight's particles.
  if (name == "emitGroundEffectWhileLaying") return;
  // Held for the skill that pulls in a loop.
  if (name == "loopPull") return;

  // Events of a swing that something else cut short mean nothing.
  if (!IsWhileAttack) return;
  if (name == "startDoingDamageInAttackAnimation") {
    IsWhileAttackAnimationAndDamageDealEnabled = true;
  } else if (name == "stopDoingDamageInAttackAniamtion") {
    // The names are compared letter for letter, so this spelling must match the event in the clip.
    // Without a match the blow would stay active until the swing ends.
    IsWhileAttackAnimationAndDamageDealEnabled = false;
  } else if (name == "arrowShot") {
    // The archer's swing releases its arrow when its blow would land.
    if (WeaponController* bow = Type == EnumClass::Archer ? MainWeapon.Get() : nullptr) {
      // The chain flag separates a ground swing, which shoots ahead, from a jump swing, which
      // shoots down.
      if (IsWhileAttackChain)
        bow->ShotArrow(std::nullopt, false);
      else
        bow->ShotArrowDown();
    }
  } else if (name == "attack01Finished" || name == "attack02Finished" || name == "attack03Finished") {
    // Any of the three names ends whichever swing is running; SwingEnded goes by swingingStep_ and
    // the chain flag, not by the event's number.
    SwingEnded();
  }
  // "fireballShot", "idleToAttackFinished", "attackCloseRangeFinished": the
  // mage's fireballs, the raised bow and the close-range blow come later;
  // until then the swing ends through its chain events.
}

void SkeletonController::StopAttackFromDoubleMove() {
  if (IsWhileAttack || IsWhileAttackChain) EndChain();
}

// ---- idle, hurt and lying ----

void SkeletonController::Knock(float direction, float x, float y, float seconds) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr;
  if (!body) return;
  // Only the sign of the direction counts, and 0 pushes towards positive x. Direction -0.5 with x
  // 4 gives a speed of -4.
  const float side = direction < 0 ? -1.0f : 1.0f;
  // A y of zero or less keeps the present vertical speed, so a flat push does not stop a fall or a
  // rise.
  body->SetVelocity(Engine::Vector2{side * x, y > 0 ? y : body->Velocity().y});
  knockTimer_ = seconds;
}

void SkeletonController::Hurt(float direction, float xVelocityMultiplier, float yVelocityMultiplier,
                              bool avoidHitAnimation) {
  if (IsWhileDying) return;
  // Cleared here and not through EndChain, which would play Idle before the hurt clip.
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  AttackType = EnumAttackType::AttackChain1;
  attackQueued_ = false;
  chainTimer_ = 0;
  // A hit taken on the raised shield pushes the fighter back inside its guard.
  const bool guarding = IsWhileBlock;
  IsWhileHit = true;
  Knock(direction, HurtVelocityX * xVelocityMultiplier, HurtVelocityY * yVelocityMultiplier, HurtTime);
  // The shield stays up: IsWhileBlock is left set, and PhaseEnded returns to BlockLoop when the
  // time is over.
  if (!avoidHitAnimation && !guarding)
    SetAnimation(EnumSkeletonAnimation::Hurt01, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false,
                 1, 0.05f);
  SetPhase(Phase::Hurt, HurtTime);
}

void SkeletonController::HurtStrong(float direction, float xVelocityMultiplier, float yVelocityMultiplier, bool) {
  if (IsWhileDying) return;
  // A rig that cannot be knocked down takes the same push factors as an ordinary hit, and so also
  // keeps its raised shield.
  if (!IsVulnerableToHurtStrong) {
    Hurt(direction, xVelocityMultiplier, yVelocityMultiplier, false);
    return;
  }
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  AttackType = EnumAttackType::AttackChain1;
  attackQueued_ = false;
  chainTimer_ = 0;
  IsWhileBlock = false;
  IsWhileHit = true;
  Knock(direction, HurtStrongVelocityX * xVelocityMultiplier, HurtStrongVelocityY * yVelocityMultiplier,
        HurtStrongTime);
  SetAnimation(EnumSkeletonAnimation::Hurt02, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false,
               1, 0.05f);
  // IsWhileHit stays set through the fall, Lay and Stand, so the fighter cannot act until Idle
  // clears it at the end of standing up.
  SetPhase(Phase::HurtStrong, HurtStrongTime);
}

// There is one phase at a time: a new hit replaces the pending one and restarts the clock, so an
// earlier hit cannot end the later one.
void SkeletonController::SetPhase(Phase phase, float seconds) {
  phase_ = phase;
  phaseTimer_ = seconds;
}

void SkeletonController::PhaseEnded() {
  const Phase ended = phase_;
  // Cleared before the switch, because a case may set the next phase; clearing afterwards would
  // erase it and leave the rig lying.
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

void SkeletonController::ForcedStand() {
  // Both the Lay timer and the stand event can lead here. The first call changes the clip to
  // Stand, so a second one returns and does not restart the rise.
  if (IsWhileDying || CurrentAnimation != EnumSkeletonAnimation::Lay) return;
  SetAnimation(EnumSkeletonAnimation::Stand, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false, 1,
               0.05f);
  SetPhase(Phase::Stand, StandTime);
}

void SkeletonController::Stun() {
  if (IsWhileDying) return;
  IsWhileBlock = false;
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  AttackType = EnumAttackType::AttackChain1;
  attackQueued_ = false;
  // A stunned rig can be hit even if its vulnerability had been switched off before.
  isVulnerable = true;
  SetAnimation(EnumSkeletonAnimation::Stun);
}

void SkeletonController::Freeze() {
  if (IsWhileDying) return;
  IsWhileBlock = false;
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  AttackType = EnumAttackType::AttackChain1;
  attackQueued_ = false;
  // A cross-fade time of 0 takes the pose without blending. While the fighter's IsWhileFreeze is
  // set, SetAnimation then refuses other clips unless told to ignore that.
  SetAnimation(EnumSkeletonAnimation::Freeze, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false,
               1, 0);
}

void SkeletonController::Die(float direction, bool isStrong, bool isDistance) {
  if (IsWhileDying) return;
  // A frozen pose would hold against the death clip.
  RemoveFreezeEffects();
  IsWhileAttack = IsWhileAttackChain = IsWhileAttackAnimationAndDamageDealEnabled = false;
  IsWhileBlock = IsWhileRoll = false;
  attackQueued_ = false;
  chainTimer_ = 0;
  // Drops a pending hurt or stand-up phase, so its end has nothing left to play over the death.
  phase_ = Phase::None;
  if (isStrong) Knock(direction, HurtStrongVelocityX, HurtStrongVelocityY * 0.5f, HurtStrongTime);
  IsWhileDying = true;
  // Strength wins over distance: a blow that is both strong and from a distance plays Die02.
  const auto clip = isStrong ? EnumSkeletonAnimation::Die02
                             : isDistance ? EnumSkeletonAnimation::Die03 : EnumSkeletonAnimation::Die01;
  SetAnimation(clip, true, false, false, 0, 1, true, Engine::PlayMode::StopAll, false, 1, 0);
}

// ---- turning ----

void SkeletonController::ApplyFlipScale() {
  Engine::Transform* t = GetTransform();
  Engine::Vector3 scale = t->LocalScale();
  const float turn = IsFlipped ? -1.0f : 1.0f;
  // Taking the absolute value first makes repeated calls harmless to the size: a flipped scale of
  // -2 stays -2 and returns to 2 when turned back.
  scale.x = std::fabs(scale.x) * turn;
  scale.z = std::fabs(scale.z) * turn;
  t->SetLocalScale(scale);
  for (const auto& [bone, depth] : authoredDepths_) {
    Engine::Transform* b = bone.Get();
    if (!b) continue;
    Engine::Vector3 p = b->LocalPosition();
    // Worked out from the stored depth and not the current one, so the sign does not alternate
    // when the same facing is applied twice.
    p.z = depth * turn;
    b->SetLocalPosition(p);
  }
}

void SkeletonController::SetFlipX(bool value, bool force) {
  if (isWorldBoss) return;
  // An unforced turn is dropped when nothing would change or the delay since the last turn is
  // still running.
  if (!force && (value == IsFlipped || flipTimer_ > 0)) return;
  IsFlipped = value;
  // Reads IsFlipped, as RefreshHeadPosition does below, so both have to follow the assignment.
  ApplyFlipScale();
  flipTimer_ = flipSideDelay;
  RefreshHeadPosition();
  if (const CharacterBase* fighter = ReferencedCharacter.Get())
    for (const auto& [type, piece] : fighter->Items)
      if (ArmorController* armor = piece.Get()) armor->NotifyFlipChanged(value);
  if (WeaponController* weapon = MainWeapon.Get()) weapon->NotifyFlipChanged(value);
}

}  // namespace Quenthal
