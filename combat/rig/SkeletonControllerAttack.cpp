// The basic attack: the melee chain, the archer's arrows and close-range
// blow, the mage's fireballs, the attacks from a jump, and the attack clips'
// events. Damage itself is the weapon's: the clips open and close its window.
#include <cmath>

#include "balance/utils/GameUtils.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/FireballsController.h"
#include "combat/skills/SkillController.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using A = EnumSkeletonAnimation;
using Sounds = CharacterBase::EnumCharacterSounds;
using Voices = CharacterBase::EnumCharacterVoices;

// Speed factors of the attack clips over the fighter's attack speed.
constexpr float kMeleeSpeed = 0.95f;
constexpr float kIdleToAttackSpeed = 1.1f;
constexpr float kArrowShotSpeed = 1.5f;
constexpr float kFireballShotSpeed = 1.45f;
// How long the attack moods show.
constexpr float kShortMood = 0.5f;
constexpr float kLongMood = 0.75f;
// The heights (in the fighter's unit) from which air attacks are made.
constexpr float kMeleeAirAttackHeight = 0.75f;
// A mage can attack from lower in a jump than a melee fighter: at height 0.5 the fireball is
// allowed while a slam is not.
constexpr float kMageAirAttackHeight = 0.3f;
// Pushes of the air attacks, and the wait before the delayed ones.
constexpr Engine::Vector2 kSlam{0, -35000};
// Shared by the archer's air shots and the upward part of the mage's recoil, so a change here
// alters both.
constexpr float kAirShotLift = 30000;
constexpr float kMageRecoil = 25000;
constexpr float kPushDelay = 0.01f;
// After a mage charge's closing blow the mage is free again after this.
constexpr float kMageChargeRecovery = 0.25f;
// StopMageCharge finds its tween by this text, so it must match the id the tween was started with.
constexpr const char* kMageBlinkTween = "MageBlinkMiddle";

// Counter 0 gives Attack01, 1 gives Attack02 and 2 gives Attack03. A value outside that range
// falls back to Attack01, so there is a clip to play whatever the counter holds.
A ShotClip(int32_t counter) {
  switch (counter) {
    case 1: return A::Attack02;
    case 2: return A::Attack03;
    default: return A::Attack01;
  }
}

// Null when the rig holds no main weapon or the weapon has no launcher, so callers test the result
// before use.
FireballsController* LauncherOf(const SkeletonController& rig) {
  const WeaponController* staff = rig.MainWeapon.Get();
  return staff ? staff->Fireballs.Get() : nullptr;
}

}  // namespace

// Decides who takes the StartMeleeAttack path and who may slam from the air. Archer and Mage are
// false here because Attack branches on them by name. A new melee class has to be listed, or its
// press would set the attack flags without starting a clip to end them.
bool SkeletonController::IsMeleeClass(EnumClass type) {
  switch (type) {
    case EnumClass::WeaponShield:
    case EnumClass::Spearman:
    case EnumClass::Reaper:
    case EnumClass::Assassin:
    case EnumClass::Paladin:
    case EnumClass::Shinobi: return true;
    default: return false;
  }
}

// Can be called for any class: stopFireballs returns at once unless the rig is a mage, while
// stopArrowShot goes to whatever main weapon is held. IsWhileAttack and IsWhileAttackChain are not
// cleared here.
void SkeletonController::ResetAttackState() {
  stopArrowShot();
  stopFireballs();
}

// A press ends in one of three ways: the archer's shot out of a roll, the normal attack of the
// class, or the melee slam when a normal attack cannot start. A press that fits none of them
// leaves the attack flags alone, but IsWhilePreciseHit and a forced AttackType have been written
// by then.
void SkeletonController::Attack(bool forceAttackType, EnumAttackType forcedAttackType, bool forceStopOtherAnimations,
                                bool useIdleToAttack, bool autoAim, bool ignoreWhileHitPrevent) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  // A rig without a fighter passes this gate while basic attacks are enabled, so the code below
  // has to cope with a null fighter. Its height then counts as 0.
  if (!IsBasicAttackEnabled || (fighter && (!fighter->IsAttackAvailable || fighter->GoIntoScreen))) return;
  IsWhilePreciseHit = false;
  if (forceAttackType) AttackType = forcedAttackType;
  const float height = fighter ? fighter->Height() : 0;

  // The archer's roll turns into a shot down from the air.
  if (Type == EnumClass::Archer && !IsWhileHit && !IsWhileAttack && IsWhileJump && IsJumpAttackAvailable &&
      (CurrentAnimation == A::JumpRoll || IsWhileRoll)) {
    // Handled ahead of the general test because that test turns JumpRoll away. StartAirAttack sets
    // IsWhileAttack, so a second press during the same shot no longer gets in here.
    StartAirAttack();
    if (fighter) {
      fighter->PlayVoice(Voices::ATTACK, false);
      fighter->PlaySounds(Sounds::ARCHER_BOW_PREPARE_WHOOSH, EnumClass::Count, false);
    }
    return;
  }

  // Archer and mage may pass this test in mid-air. A melee class in a jump does not, and goes on
  // to the slam check below.
  bool starts = false;
  if (IsWhileHit && !ignoreWhileHitPrevent)
    starts = false;
  else if (Type == EnumClass::Archer || Type == EnumClass::Mage || !IsWhileJump)
    starts = !IsWhileAttack && CurrentAnimation != A::JumpRoll && CurrentAnimation != A::Lay;
  // A forced type overrides the result above, even during a hit or while another attack is
  // running.
  if (forceAttackType) starts = true;

  if (!starts) {
    // A melee fighter high enough in the air slams down.
    if (!IsWhileHit && !IsWhileAttack && IsWhileJump && IsJumpAttackAvailable && IsMeleeClass(Type) &&
        height >= kMeleeAirAttackHeight) {
      // The height limit is inclusive: 0.75 slams, 0.6 drops the press. ignoreWhileHitPrevent does
      // not help here, since the condition still asks for IsWhileHit to be false.
      StartAirAttack();
      if (fighter) {
        fighter->PlaySounds(Sounds::WHOOSH, EnumClass::Count, false);
        fighter->PlayVoice(Voices::ATTACK, false);
      }
    }
    return;
  }

  // Cleared as the attack starts, so that stopDoingDamageInAttackAniamtion can tell at the end of
  // the damage window whether this blow landed.
  IsBasicAttackHit = false;
  // The archer's plain shots form no chain. TryCloseRange sets the flag for the archer when a
  // close-range blow replaces the shot.
  if (Type != EnumClass::Archer) IsWhileAttackChain = true;
  // From here unforced presses are refused until a clip's finishing event or one of the stop
  // methods clears the flag.
  IsWhileAttack = true;
  IsWhileBlock = false;
  flipShield();
  attackIdleTimer = 0;
  if (IsMeleeClass(Type))
    StartMeleeAttack();
  else if (Type == EnumClass::Archer)
    StartArcherAttack(forceStopOtherAnimations, useIdleToAttack, autoAim);
  else if (Type == EnumClass::Mage)
    StartMageAttack(height);
  if (fighter) fighter->PlayVoice(Voices::ATTACK, false);
}

// The damage flag is raised here directly, without waiting for the clip's
// startDoingDamageInAttackAnimation event. The chain flag is dropped because an air attack stands
// outside the chain.
void SkeletonController::StartAirAttack() {
  PlayIceBulletEffect(ReferencedCharacter.Get());
  IsWhileAttackAnimationAndDamageDealEnabled = true;
  IsWhileAttack = true;
  IsWhileAttackChain = false;
  AttackWhileJump();
}

// AttackType names the blow to play now and is advanced at the end for the next press:
// AttackChain1 plays Attack01 and leaves AttackChain2. This relies on the three chain values being
// consecutive in the enum.
void SkeletonController::StartMeleeAttack() {
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (WeaponController* weapon = MainWeapon.Get()) weapon->BlinkCollider();
  PlayIceBulletEffect(fighter);
  switch (AttackType) {
    case EnumAttackType::AttackChain1:
      ShowAttackFace(FaceState::Anger, kShortMood);
      Attack01();
      break;
    case EnumAttackType::AttackChain2:
      ShowAttackFace(FaceState::Anger, kShortMood);
      Attack02();
      break;
    case EnumAttackType::AttackChain3:
      ShowAttackFace(FaceState::Rage, kShortMood);
      Attack03();
      break;
    default:
      break;  // outside the chain: no blow, and the chain starts over
  }
  if (fighter) fighter->PlaySounds(Sounds::WHOOSH, EnumClass::Count, false);
  const int next = static_cast<int>(AttackType) + 1;
  // The test is >= and not ==, so a type beyond AttackChain3 also returns to AttackChain1 instead
  // of counting further up.
  AttackType = next >= static_cast<int>(EnumAttackType::AttackChain3) + 1 ? EnumAttackType::AttackChain1
                                                                          : static_cast<EnumAttackType>(next);
}

void SkeletonController::StartArcherAttack(bool forceStopOtherAnimations, bool useIdleToAttack, bool autoAim) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  PlayIceBulletEffect(fighter);
  if (IsWhileJump) {
    ShowAttackFace(FaceState::Anger, kLongMood);
    // Automatic aim is passed as false in a jump, whatever the caller asked for. When AttackShot
    // prepares an arrow in the air it plays no shot clip, so the air clip is chosen on the next
    // line.
    AttackShot(forceStopOtherAnimations, useIdleToAttack, false);
    SetAnimation(A::AttackWhileJump);
    StopBodyThenPush({0, kAirShotLift}, true);
    return;
  }
  if (!GameManager::Instance()) {
    ShowAttackFace(FaceState::Anger, kLongMood);
    AttackShot(forceStopOtherAnimations, useIdleToAttack, autoAim);
    return;
  }
  // Tried before the shot: when the blow starts, no arrow is prepared.
  if (TryCloseRange()) return;
  ShowAttackFace(FaceState::Anger, kLongMood);
  AttackShot(forceStopOtherAnimations, useIdleToAttack, autoAim);
}

void SkeletonController::StartMageAttack(float height) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (IsWhileJump) {
    // One air fireball per jump, from high enough; otherwise the press only
    // holds the attack state until the landing.
    if (height < kMageAirAttackHeight || isMageJumpAttackPerformed) return;
    PlayIceBulletEffect(fighter);
    // Set before the shot, so another press in the same jump stops at the test above.
    isMageJumpAttackPerformed = true;
    ShowAttackFace(FaceState::Anger, kLongMood);
    AttackFireball();
    // Has to follow AttackFireball, which asks for a ground shot clip of its own. In the other
    // order that clip could replace the air one.
    SetAnimation(A::AttackWhileJump);
    // The horizontal push depends on the facing: a flipped rig gets (25000, 30000), an unflipped
    // one (-25000, 30000).
    if (fighter && !fighter->GoIntoScreen) {
      fighter->UpdateClamp = true;
      // Thrown back and up by the shot.
      StopBodyThenPush({IsFlipped ? kMageRecoil : -kMageRecoil, kAirShotLift}, false);
    }
    return;
  }
  PlayIceBulletEffect(fighter);
  if (GameManager::Instance() && TryCloseRange()) return;
  ShowAttackFace(FaceState::Anger, kLongMood);
  AttackFireball();
}

// True means the blow has started and the caller must not shoot as well. On false this method has
// changed no state, so the caller can go on to its ranged attack.
bool SkeletonController::TryCloseRange() {
  const GameManager* manager = GameManager::Instance();
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (!manager || !fighter || IsWhileSuperShoot) return false;
  const CharacterBase* target = IsEnemy ? manager->Player.Get() : GetNearestEnemy();
  if (!target ||
      !GameUtils::IsMinimumDistanceTo_CloseRangeAttackReached(*fighter, *target, fighter->MinDistanceToAttackScale, true))
    return false;
  IsWhileAttackChain = true;
  // The collider is switched on for this blow and off again in attackCloseRangeFinished, so the
  // two have to stay paired.
  if (WeaponController* weapon = MainWeapon.Get())
    if (Engine::BoxCollider* box = weapon->WeaponCollider.Get()) box->SetEnabled(true);
  ShowAttackFace(FaceState::Anger, kShortMood);
  AttackCloseRange();
  ReferencedCharacter->PlaySounds(Sounds::ADDITIONAL_WHOOSH, EnumClass::Count, false);
  return true;
}

void SkeletonController::ShowAttackFace(FaceState state, float seconds) {
  ChangeFaceState(state, true, seconds);
}

// Halts the body first, so the push acts on a resting body and not on top of the jump's speed. The
// push itself comes after kPushDelay.
void SkeletonController::StopBodyThenPush(Engine::Vector2 force, bool onlyWhenNotRising) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr;
  if (!body) return;
  body->SetVelocity(Engine::Vector2{0, 0});
  body->Sleep();
  // The callback holds a handle and looks up rig, fighter and body again, since they may be gone
  // when the wait ends.
  Engine::Handle<SkeletonController> self(this);
  VARNUtils::WaitForSecondsGlobal(this, kPushDelay, [self, force, onlyWhenNotRising] {
    SkeletonController* rig = self.Get();
    CharacterBase* owner = rig ? rig->ReferencedCharacter.Get() : nullptr;
    const Engine::Rigidbody* moved = owner ? owner->Body() : nullptr;
    // With onlyWhenNotRising, a body that has gained upward speed during the wait, say y = 3, gets
    // no push, while one at 0 or falling does.
    if (!moved || (onlyWhenNotRising && moved->Velocity().y > 0)) return;
    rig->PushBody(force);
  });
}

void SkeletonController::PlayAttackClip(EnumSkeletonAnimation clip, float speedFactor, bool stopOthers,
                                        bool setSpeed) {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  // The clip speed scales with the fighter: attack speed 1.2 with kArrowShotSpeed 1.5 gives 1.8.
  // Without a fighter the factor alone counts.
  const float speed = (fighter ? fighter->AttackSpeed() : 1.0f) * speedFactor;
  SetAnimation(clip, stopOthers, false, true, 0, 1, true, Engine::PlayMode::StopSameLayer, setSpeed, speed, 0);
  // If SetAnimation left another clip current, there is nothing to rewind.
  if (CurrentAnimation != clip) return;
  // Each attack plays its clip from the start: the same clip still fading out
  // from an attack an idle cut short would end at once, past the events that
  // end the attack, and leave the rig attacking for good.
  Engine::Animation* player = animation.Get();
  if (Engine::AnimationState* state = player ? player->GetState(std::string(EnumName(clip))) : nullptr)
    state->SetTime(0);
}

// ---- the attacks ----

void SkeletonController::AttackShot(bool forceStopOtherAnimations, bool useIdleToAttack, bool autoAim) {
  // Raising the bow takes a pass of its own: idleToAttackFinished sets isReadyToShot and calls
  // AttackShot again, which then gets past this test. A caller that passes useIdleToAttack as
  // false skips the raise.
  if (!isReadyToShot && useIdleToAttack) {
    // The bow is raised first; its clip's end shoots.
    PlayAttackClip(A::IdleToAttack, kIdleToAttackSpeed, forceStopOtherAnimations);
    return;
  }
  int32_t arrowIndex = 0;
  if (IsWhileJump) {
    // An air shot restarts the cycle, so the next ground shot uses Attack01 and arrow 0.
    shotCounter = 0;
  } else {
    PlayAttackClip(ShotClip(shotCounter), kArrowShotSpeed, forceStopOtherAnimations);
    // The arrow takes the index from before the step: counter 2 plays Attack03, prepares arrow 2
    // and leaves 0 for the next shot.
    arrowIndex = shotCounter;
    shotCounter = (shotCounter + 1) % 3;
  }
  IsWhileArrowShot = true;
  if (WeaponController* bow = MainWeapon.Get())
    bow->PrepareArrow(arrowIndex, EveryShotApplyStun, IsWhileJump, autoAim, false, false);
}

void SkeletonController::AttackFireball() {
  // A landing pose does not hold the shot back.
  if (CurrentAnimation == A::Land)
    if (Engine::Animation* player = Animation_component())
      if (Engine::AnimationState* land = player->GetState(std::string(EnumName(A::Land))))
        land->SetTime(land->Length());
  // The counter is read here but advanced in fireballShot, so an attack cut short before that
  // event does not use up its clip.
  PlayAttackClip(ShotClip(shotCounter), kFireballShotSpeed, false);
  IsWhileFireballShot = true;
  if (FireballsController* launcher = LauncherOf(*this)) launcher->PrepareFireball(IsWhileJump);
}

void SkeletonController::AttackCloseRange() { PlayAttackClip(A::AttackCloseRange, kMeleeSpeed, true); }
void SkeletonController::Attack01() { PlayAttackClip(A::Attack01, kMeleeSpeed, false); }
void SkeletonController::Attack02() { PlayAttackClip(A::Attack02, kMeleeSpeed, false); }
void SkeletonController::Attack03() { PlayAttackClip(A::Attack03, kMeleeSpeed, false); }

// The archer keeps AttackType and takes a separate path. For the others the type moves outside the
// chain, and the downward push makes the slam.
void SkeletonController::AttackWhileJump() {
  if (Type == EnumClass::Archer) {
    attackWhileJumpArcher(false);
    return;
  }
  AttackType = EnumAttackType::AttackFromJump;
  SetAnimation(A::AttackWhileJump);
  PushBody(kSlam);
}

void SkeletonController::attackWhileJumpArcher(bool) {
  SetAnimation(A::AttackWhileJumpRoll, true);
  StopBodyThenPush({0, kAirShotLift}, true);
  // The arrow is released at once, without waiting for the arrowShot event that ground shots use.
  // The lift arrives after the delay.
  if (WeaponController* bow = MainWeapon.Get()) bow->ShotArrowDown();
}

// Distance matters in the survival tower, where the manager is asked for the closest enemy;
// elsewhere its one Enemy is returned. The result is null without a manager, so callers must check
// it.
CharacterBase* SkeletonController::GetNearestEnemy() {
  const GameManager* manager = GameManager::Instance();
  if (!manager) return nullptr;
  if (GameManager::CurrentGameType == GameType::SurvivalTower)
    return manager->ClosestEnemy(ReferencedCharacter.Get(), false, false);
  return manager->Enemy.Get();
}

void SkeletonController::PlayIceBulletEffect(CharacterBase* target) {
  CharacterBase* fighter = ReferencedCharacter.Get();
  const auto ice = currentAura.find(EffectAura::EnumAura::Ice);
  if (!fighter || ice == currentAura.end()) return;
  // The comparison is strict: a castChance of 0.3 succeeds on a roll of 0.2 and fails on 0.3
  // itself.
  if (!(ice->second.castChance > SharedManager::RandomFloat(0.0f, 1.0f))) return;
  PlayEnchantmentEffect(EnumEffect::IceBullet, fighter, target);
}

// ---- stopping ----

void SkeletonController::StopAttackFromDoubleMove() { IsWhileAttack = IsWhileAttackChain = false; }

void SkeletonController::stopArrowShot() {
  IsWhileArrowShot = false;
  if (WeaponController* weapon = MainWeapon.Get()) weapon->StopShot();
}

void SkeletonController::stopFireballs() {
  if (Type != EnumClass::Mage) return;
  if (FireballsController* launcher = LauncherOf(*this)) launcher->StopCurrentFireball();
}

void SkeletonController::stopAllFireballs() {
  if (Type != EnumClass::Mage) return;
  if (FireballsController* launcher = LauncherOf(*this)) launcher->StopAllFireballs();
}

void SkeletonController::stopAllArrows() {
  if (Type != EnumClass::Archer) return;
  if (WeaponController* bow = MainWeapon.Get()) bow->StopAllArrows();
}

void SkeletonController::stopSuperShot() {
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (Type != EnumClass::Archer || !fighter || !fighter->IsImmuneToHurtAnimations) return;
  SkillController* superShot = SkillOf(EnumSkillType::SuperShot);
  if (!superShot) return;
  // Cleared before StopSkill, and also part of the entry test, so a repeated call returns early.
  // Without a SuperShot skill the flag stays as it was.
  fighter->IsImmuneToHurtAnimations = false;
  superShot->StopSkill();
}

// Runs the charge's normal ending but frees the attack flags at once. IsWhileMageCharge and
// isVulnerable still wait for the timer started in mageChargeFinished.
void SkeletonController::StopMageCharge() {
  Engine::Tweens::Kill(Engine::TweenId(kMageBlinkTween));
  mageChargeFinished();
  IsWhileHit = IsWhileAttack = IsWhileAttackChain = false;
}

void SkeletonController::mageChargeFinished() {
  PlayAttackClip(A::Attack03, 1, false, false);
  // Damage ends right away, while the remaining charge state lasts another 0.25 seconds. The
  // callback also resets shotCounter, so the next fireball begins with Attack01.
  IsWhileChargeDealingDamage = false;
  Engine::Handle<SkeletonController> self(this);
  VARNUtils::WaitForSecondsGlobal(this, kMageChargeRecovery, [self] {
    SkeletonController* rig = self.Get();
    if (!rig) return;
    rig->IsWhileAttack = rig->IsWhileAttackChain = rig->IsWhileMageCharge = false;
    rig->isVulnerable = true;
    rig->shotCounter = 0;
  });
}

// ---- the attack clips' events ----

void SkeletonController::startDoingDamageInAttackAnimation() { IsWhileAttackAnimationAndDamageDealEnabled = true; }

void SkeletonController::stopDoingDamageInAttackAniamtion() {
  IsWhileAttackAnimationAndDamageDealEnabled = false;
  // A blow that closes its damage window without a hit breaks the run of successful chain attacks.
  if (!IsBasicAttackHit) SuccessfulChainAttacks = 0;
}

// The first two blows free the rig for another press but keep IsWhileAttackChain set; the third
// ends both.
void SkeletonController::attack01Finished() { IsWhileAttack = false; }
void SkeletonController::attack02Finished() { IsWhileAttack = false; }
void SkeletonController::attack03Finished() { IsWhileAttack = IsWhileAttackChain = false; }

void SkeletonController::attackFromChainFinished() {
  Idle(true);
  IsWhileAttackChain = false;
  SuccessfulChainAttacks = 0;
}

void SkeletonController::attackCloseRangeFinished() {
  IsWhileAttack = false;
  if (WeaponController* weapon = MainWeapon.Get())
    if (Engine::BoxCollider* box = weapon->WeaponCollider.Get()) box->SetEnabled(false);
}

void SkeletonController::idleToAttackFinished() {
  // Must be set before the call: AttackShot is asked to use the raise, and with the flag still
  // false it would raise the bow again instead of shooting.
  isReadyToShot = true;
  AttackShot(false, true, false);
}

void SkeletonController::arrowShot() {
  if (WeaponController* bow = MainWeapon.Get()) bow->ShotArrow(std::nullopt, false);
}

void SkeletonController::stopArrowPreparationMove() {
  if (WeaponController* bow = MainWeapon.Get()) bow->StopArrowPreparationMove();
}

// Allows a new shot while the bow is still up. Until attackShotFullyFinished clears isReadyToShot,
// such a press skips the raising clip.
void SkeletonController::attackShotFinished() { IsWhileArrowShot = IsWhileAttack = false; }

void SkeletonController::attackShotFullyFinished() {
  isReadyToShot = false;
  if (!IsWhileSuperShoot) Idle();
}

void SkeletonController::fireballShot() {
  // In a jump the event releases one fireball, and the flag set below stops a repeat. On the
  // ground the flag is not consulted.
  if (IsWhileJump && mageIsWhileJumpAttackPerformed) return;
  if (Type != EnumClass::Mage) return;
  mageIsWhileJumpAttackPerformed = true;
  if (FireballsController* launcher = LauncherOf(*this)) launcher->ShotFireball();
  // On the ground the counter runs 0, 1, 2, 0, which gives AttackFireball its next clip. A shot in
  // a jump puts it back to 0.
  shotCounter = IsWhileJump ? 0 : (shotCounter + 1) % 3;
}

void SkeletonController::attackFireballFinished() {
  IsWhileFireballShot = false;
  Idle();
  IsWhileAttack = false;
}

void SkeletonController::attackFromDoubleMoveFinished() {
  Idle();
  IsWhileAttack = IsWhileAttackChain = false;
}

}  // namespace Quenthal
