// The rig's movement: running, the jump with its roll and the mage's
// blink, blocking, landing and standing up. Every move that carries the
// fighter empties its body and adds one force (PushBody).
#include <algorithm>
#include <cmath>

#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ShieldController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/rig/SkeletonController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "net/realtime/CharacterGameInput.h"
#include "combat/realtime/RealTimeInputController.h"

namespace Quenthal {

namespace {

using A = EnumSkeletonAnimation;
using Sound = CharacterBase::EnumCharacterSounds;

// Stand counts here but not in IsHurtOrLyingClip. A jump press while standing up is therefore
// treated as a second press, while this clip alone doesn't refuse a block.
bool IsDownedOrHurtClip(A clip) { return clip == A::Hurt01 || clip == A::Hurt02 || clip == A::Lay || clip == A::Stand; }
bool IsHurtOrLyingClip(A clip) { return clip == A::Hurt01 || clip == A::Hurt02 || clip == A::Lay; }

// The object is activated before its particles play. One without a ParticleSystem is just switched
// on, and null is ignored.
void PlayEffect(Engine::GameObject* object) {
  if (!object) return;
  object->SetActive(true);
  if (auto* particles = object->GetComponent<Engine::ParticleSystem>()) particles->Play();
}

void PlaySound(CharacterBase* fighter, Sound sound) {
  if (fighter) fighter->PlaySounds(sound, EnumClass::Count, false);
}

// The shield's picture mirrored or not, when the fighter carries one.
void MirrorShield(CharacterBase* fighter, bool mirrored) {
  // Without a fighter, a shield or its sprite this does nothing, so callers needn't check the
  // class first.
  ShieldController* shield = fighter ? fighter->Shield.Get() : nullptr;
  if (Engine::Sprite* sprite = shield ? shield->ShieldSprite.Get() : nullptr) sprite->SetFlipX(mirrored);
}

}  // namespace

// airTime_ counts while a jump lasts. OnLegsContact needs it above zero before a ground contact
// may count as a landing.
void SkeletonController::UpdateMovement(float dt) {
  if (IsWhileJump) airTime_ += dt;
}

// In a fight the local fighter is the manager's Player. Without a manager, any fighter that isn't
// an enemy counts.
bool SkeletonController::IsLocalFighter() const {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter) return false;
  if (const GameManager* manager = GameManager::Instance()) return manager->Player.Get() == fighter;
  return !IsEnemy;
}

// The blink's direction: the running direction if there is one, otherwise the way the rig faces,
// which is -1 when flipped. The result is never 0.
float SkeletonController::KeptDirection() const {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const float kept = fighter ? fighter->continousRunningDirectionHelper : 0;
  if (kept != 0) return kept;
  return IsFlipped ? -1.0f : 1.0f;
}

Engine::GameObject* SkeletonController::MageEffect(const char* name) const {
  const Engine::GameObject* effects = mageAdditionalEffects.Get();
  Engine::Transform* child = effects ? effects->GetTransform()->Find(name) : nullptr;
  return child ? child->GetGameObject() : nullptr;
}

// ---- running ----

void SkeletonController::Run(float direction) {
  // These states own the body's clip, and a run would replace it halfway through.
  if (IsWhileHit || IsWhileJump || IsWhileCharge || IsWhileMageCharge || CurrentAnimation == A::JumpRoll) return;
  // A flipped rig faces left, so direction 1 moves it backwards and -1 forwards.
  const bool backwards = IsFlipped ? direction > 0 : direction < 0;
  // Running behind a raised shield plays the clip at 0.7 of its speed.
  SetAnimation(backwards ? A::RunBackwards : A::Run, false, false, false, 0, 1, false, Engine::PlayMode::StopAll, true,
               IsWhileBlock ? 0.7f : 1.0f);
}

void SkeletonController::StopRunning() {
  if (IsWhileJump || IsWhileCharge || IsWhileMageCharge) return;
  SetAnimation(A::Idle);
}

void SkeletonController::StopArrowShot() {
  if (IsWhileArrowShot) stopArrowShot();
}

// ---- blocking ----

void SkeletonController::Block() {
  // A block can't start during a charge, a jump, an attack, another block or a hit. It also needs
  // the fighter's controls, while a rig without a fighter may block freely.
  if (IsWhileCharge) return;
  if (!IsShieldClass() || IsWhileJump || IsWhileAttack || IsWhileBlock || IsHurtOrLyingClip(CurrentAnimation) ||
      IsWhileHit)
    return;
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (fighter && !fighter->IsControlsAvailable()) return;
  // The shield's picture stays mirrored for as long as the block lasts; ReleaseBlock and Jump turn
  // it back.
  normalFlipShield();
  IsWhileBlock = true;
  IsWhileAttack = IsWhileAttackChain = false;
  SetAnimation(A::Block, false, false, true, 1, 1, true, Engine::PlayMode::StopSameLayer, false, 1, 0);
}

// The block may already be released when the clip's event arrives, so the flag is checked before
// the loop starts.
void SkeletonController::loopBlock() {
  if (IsWhileBlock && IsShieldClass())
    SetAnimation(A::BlockLoop, false, false, true, 1, 1, true, Engine::PlayMode::StopSameLayer, false, 1, 0);
}

void SkeletonController::loopPull() {
  SetAnimation(A::Skill_A_Pull_2, false, false, true, 1, 1, true, Engine::PlayMode::StopSameLayer, false, 1, 0);
}

// Ends the block and undoes the mirroring that Block did. Other classes return at once, so
// releasing the button doesn't force them into idle.
void SkeletonController::ReleaseBlock() {
  if (!IsShieldClass()) return;
  IsWhileBlock = false;
  flipShield();
  Idle(true);
}

void SkeletonController::normalFlipShield() { MirrorShield(ReferencedCharacter.Get(), true); }
void SkeletonController::flipShield() { MirrorShield(ReferencedCharacter.Get(), false); }

// ---- jumping ----

bool SkeletonController::Jump(bool forced, bool forcedRoll, bool doubleCheckFromNetwork) {
  // Shots are stopped before the checks, so even a press that is then refused interrupts them.
  if (IsWhileArrowShot) stopArrowShot();
  stopFireballs();

  CharacterBase* fighter = ReferencedCharacter.Get();
  // A forced jump skips these checks, including the fighter's own IsJumpAvailable.
  if (!forced && (!IsJumpAvailable || IsWhileCharge || IsWhileMageCharge || (fighter && !fighter->IsJumpAvailable)))
    return false;

  // A press in the air, while down, getting up or hit, or one with forcedRoll, asks for a roll or
  // blink rather than a new jump. A plain forced call passes over this branch, so a confirmed jump
  // can start even while this rig is still lying.
  const bool secondPress = IsWhileJump || IsDownedOrHurtClip(CurrentAnimation) || IsWhileHit || forcedRoll;
  if (secondPress && (!forced || doubleCheckFromNetwork || forcedRoll)) {
    // A forced roll that isn't the network's second press. It may roll even while the rig is
    // lying.
    const bool forcedLocally = forcedRoll && !doubleCheckFromNetwork;
    if (Type == EnumClass::Mage) {
      // This path blinks if the Mage is in the air and hasn't used its air move yet.
      if (forcedLocally) {
        if (IsWhileJump && !IsWhileRoll) JumpBlink(forcedRoll);
        return false;
      }
      if (IsWhileJump && !IsWhileRoll && !IsLying()) {
        // A press confirmed by the room blinks; a local one asks the room.
        JumpBlink(forcedRoll);
        return false;
      }
    }
    // Other classes roll here. A Mage that gets this far is not jumping, has already used its air
    // move or is lying, so this test fails for it too.
    if (IsJumpRollAvailable && IsWhileJump && !IsWhileRoll && (forcedLocally || !IsLying())) JumpRoll(true, forcedRoll);
    return false;
  }

  // A real-time fight jumps only when the room confirms the press (forced).
  if (CurrentFight::IsRealTimeMode() && (!forced || IsWhileJump)) return false;

  PlaySound(fighter, Sound::JUMPING);
  // A jump cancels any attack or block. The earthquake flag stays off until Land sets it again.
  isReadyToShot = IsVulnurableToEarthquake = IsWhileAttack = IsWhileAttackChain = IsWhileBlock = false;
  mageIsWhileJumpAttackPerformed = false;
  IsWhileJump = true;
  // Starting from zero keeps a ground contact in the same step from ending the jump at once.
  airTime_ = 0;
  flipShield();
  // PushBody clears the old velocity first, so the jump's height doesn't depend on how the body
  // was moving.
  PushBody({0, JumpForceY});
  // The opponent gets to react just to fighters the computer doesn't control, and the fight's
  // Enemy never reacts to its own jump.
  if (fighter && !fighter->IsComputerControlled())
    if (const GameManager* manager = GameManager::Instance())
      if (CharacterBase* enemy = manager->Enemy.Get(); enemy && enemy != fighter) enemy->ReactToOpponentJump();
  SetAnimation(A::Jump, true);
  PlayEffect(jumpDustEffect.Get());
  if (fighter) fighter->OnJumpPerformed();
  // True means a jump from the ground. Rolls and blinks return false even when they start.
  return true;
}

void SkeletonController::JumpRoll(bool addJump, bool forcedRoll) {
  // In a real-time fight an unforced call just sends the local fighter's input and returns; a
  // forced call performs the roll. Outside such a fight the roll starts at once, unless an attack
  // or another roll is running.
  if (!forcedRoll && (IsWhileAttack || IsWhileRoll)) return;
  if (CurrentFight::IsRealTimeMode() && !forcedRoll) {
    if (IsLocalFighter()) {
      CharacterGameInput input;
      input.Set(CharacterInputFlags::JumpRollL);
      RealTimeInputController::AddInput(input);
    }
    return;
  }
  PlaySound(ReferencedCharacter.Get(), Sound::JUMPING);
  // Marks the one air move of this jump as used. Landing clears it.
  IsWhileRoll = true;
  SetAnimation(A::JumpRoll, true);
  // The push is purely vertical, and PushBody drops any sideways speed the body had.
  if (addJump) PushBody({0, RollForceY});
}

void SkeletonController::JumpBlink(bool forcedBlink) {
  // Follows the same split between asking and performing as JumpRoll.
  if (!forcedBlink && (IsWhileAttack || IsWhileRoll)) return;
  if (CurrentFight::IsRealTimeMode() && !forcedBlink) {
    if (IsLocalFighter()) {
      CharacterGameInput input;
      // Here the flag carries the direction: left for -1, right for 1.
      input.Set(KeptDirection() <= 0 ? CharacterInputFlags::JumpRollL : CharacterInputFlags::JumpRollR);
      RealTimeInputController::AddInput(input);
    }
    return;
  }
  PlaySound(ReferencedCharacter.Get(), Sound::JUMPING);
  // A blink uses up the same single air move as a roll, so a jump has one or the other.
  IsWhileRoll = true;
  blink_Start();
}

// ---- the mage's blink ----

void SkeletonController::blink_Start() {
  // The blink runs from here through blink_Middle's slide to blink_Finish, then BlinkBodyBack and
  // BlinkShadowOver. Gravity and velocity are taken away so that the slide alone moves the body,
  // and the fighter can be neither controlled nor hurt until BlinkBodyBack.
  IsWhileShadowJump = true;
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr) {
    body->SetUseGravity(false);
    body->SetVelocity(Engine::Vector2{0, 0});
  }
  if (fighter) fighter->isControlsAvailable = false;
  isVulnerable = false;
  blink_Middle();
  for (const char* name : {"BlinkGlowParticle", "BlinkParticle", "TileParticle"}) PlayEffect(MageEffect(name));
  // A negative blobShadowAlpha_ means the shadow's own alpha hasn't been read yet. It is read
  // once, before the fighter is dimmed, because BlinkBodyBack writes this value back.
  if (const Engine::GameObject* shadow = BlobShadow.Get(); shadow && blobShadowAlpha_ < 0)
    if (const auto* sprite = shadow->GetComponentInChildren<Engine::Sprite>()) blobShadowAlpha_ = sprite->GetColor().a;
  if (fighter) fighter->SetAlpha(0.2f);
}

void SkeletonController::blink_Middle() {
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter) return;
  // A real-time fight uses the direction it was given, not this rig's own running state.
  const float direction = CurrentFight::IsRealTimeMode() ? static_cast<float>(forcedJumpBlinkDirection) : KeptDirection();
  // A faster fighter blinks farther, within the minimum and maximum distance.
  const float distance =
      std::clamp(fighter->MovementSpeed() * BlinkDistancePerSpeed, BlinkDistanceMin, BlinkDistanceMax);
  Engine::Transform* at = fighter->GetTransform();
  // The callback holds a handle rather than this, so a rig destroyed during the slide is simply
  // skipped.
  Engine::Tweens::LocalMoveX(at, at->LocalPosition().x + direction * distance, BlinkSlideTime)
      .SetEase(Engine::Ease::InOutSine)
      .SetId(BlinkTweenId)
      .OnComplete([rig = Engine::Handle<SkeletonController>(this)] {
        if (SkeletonController* r = rig.Get()) r->blink_Finish();
      });
  // Clamping is on for the slide and BlinkBodyBack turns it off. Fighters entering or leaving the
  // screen are left out.
  if (!fighter->GoIntoScreen && !fighter->GoOutOfScreen) fighter->UpdateClamp = true;
  SetAnimation(A::InAir, true);
  PlaySound(fighter, Sound::MAGE_TELEPORT);
}

// The body returns after BlinkReturnDelay, while IsWhileShadowJump lasts BlinkShadowTail longer.
void SkeletonController::blink_Finish() {
  const Engine::Handle<SkeletonController> rig(this);
  Engine::Tweens::NewSequence()
      .SetTarget(GetGameObject())
      .AppendInterval(BlinkReturnDelay)
      .AppendCallback([rig] {
        if (SkeletonController* r = rig.Get()) r->BlinkBodyBack();
      })
      .AppendInterval(BlinkShadowTail)
      .AppendCallback([rig] {
        if (SkeletonController* r = rig.Get()) r->BlinkShadowOver();
      });
}

// Does both closing steps at once and in the same order, for when the blink must end without its
// waits.
void SkeletonController::blink_Finish_Instant() {
  BlinkBodyBack();
  BlinkShadowOver();
}

void SkeletonController::BlinkBodyBack() {
  CharacterBase* fighter = ReferencedCharacter.Get();
  // Gravity returns in every case. Controls, vulnerability and clamping are left alone while the
  // fighter is entering or leaving the screen.
  if (Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr) body->SetUseGravity(true);
  if (fighter && !fighter->GoIntoScreen && !fighter->GoOutOfScreen) {
    fighter->isControlsAvailable = true;
    isVulnerable = true;
    fighter->UpdateClamp = false;
  }
  if (Engine::GameObject* tile = MageEffect("TileParticle")) tile->SetActive(false);
  if (fighter) fighter->SetAlpha(1);
  // Zero is a valid stored alpha, so just a negative value, meaning never read, is skipped.
  if (const Engine::GameObject* shadow = BlobShadow.Get(); shadow && blobShadowAlpha_ >= 0)
    if (auto* sprite = shadow->GetComponentInChildren<Engine::Sprite>()) sprite->SetAlpha(blobShadowAlpha_);
}

void SkeletonController::BlinkShadowOver() {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter || (!fighter->GoIntoScreen && !fighter->GoOutOfScreen)) IsWhileShadowJump = false;
}

// With world set the animation has no parent and stays where it was played; otherwise it moves
// with the rig. It takes the rig's x and the fighter's y less 75, and keeps its own z.
void SkeletonController::playBlinkAnimation(Engine::SpriteAnimator* animator, bool world) {
  if (!animator) return;
  Engine::Transform* t = animator->GetTransform();
  t->SetParent(world ? nullptr : GetTransform(), true);
  const CharacterBase* fighter = ReferencedCharacter.Get();
  const float y = fighter ? fighter->GetTransform()->Position().y : GetTransform()->Position().y;
  t->SetPosition({GetTransform()->Position().x, y - 75, t->Position().z});
  t->SetEulerZ(0);
  animator->GetGameObject()->SetActive(true);
  animator->Play();
}

// ---- landing and standing ----

void SkeletonController::OnLegsContact(Engine::GameObject* other) {
  if (!other || other->Tag() != "Ground") return;
  CharacterBase* fighter = ReferencedCharacter.Get();
  Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr;
  // Friction applies on every ground contact, jumping or not, so a pushed fighter slows down too.
  if (body) SlideOnGround(*body);
  if (!IsWhileJump) return;
  // Still leaving the ground it stood on.
  if (airTime_ <= 0 || (body && body->Velocity().y > 0)) return;
  Land();
}

void SkeletonController::SlideOnGround(Engine::Rigidbody& body) {
  Engine::Vector2 v = body.Velocity();
  // Rising off the ground (a push this step) is no slide.
  if (v.y > 0 || v.x == 0) return;
  const float cut = GroundFriction * std::fabs(FightGravity()) * Engine::Time::FixedDeltaTime();
  // The cut can stop the body but not reverse it. With a cut of 2, a speed of -5 becomes -3, and a
  // speed of 1.5 becomes 0.
  v.x = std::fabs(v.x) <= cut ? 0 : v.x - std::copysign(cut, v.x);
  body.SetVelocity(v);
}

void SkeletonController::Land() {
  // The ground keeps touching while a swing's landing waits.
  if (landingPending_) return;
  isMageJumpAttackPerformed = false;
  IsVulnurableToEarthquake = true;
  // A melee swing that touches the ground is allowed to play on, and LandingStep clears the jump
  // later. Archers, Mages and rigs that aren't attacking land at once.
  if (IsWhileAttack && Type != EnumClass::Archer && Type != EnumClass::Mage) {
    landingPending_ = true;
    VARNUtils::WaitForSecondsGlobal(this, AirSwingLandingDelay, [this] { LandingStep(); });
  } else {
    shotCounter = 0;
    IsWhileRoll = IsWhileJump = IsWhileAttack = IsWhileFireballShot = false;
    airTime_ = 0;
    Idle(true);
    stopArrowShot();
    SetAnimation(A::Land, true);
  }
  // Dust, sound and shake come at the moment of contact in both cases, even when the rest of the
  // landing waits.
  PlayEffect(landDustEffect.Get());
  PlaySound(ReferencedCharacter.Get(), Sound::LANDING);
  if (ShakeScreenOnLand)
    if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance()) camera->Shake(35, 0.3f);
  if (IsWhileJumpBack) StopSkill_StopJumpBack();
}

// Finishes the delayed landing. A fighter hit during the wait keeps its hurt or lying clip, but
// its attack and jump flags are cleared all the same, and the next attack starts from the first of
// the chain.
void SkeletonController::LandingStep() {
  landingPending_ = false;
  if (!IsHurtOrLyingClip(CurrentAnimation)) SetAnimation(A::Idle);
  IsWhileAttack = IsWhileRoll = IsWhileJump = false;
  airTime_ = 0;
  AttackType = EnumAttackType::AttackChain1;
}

// An attack in the air keeps its own clip instead of being replaced by the floating one.
void SkeletonController::inAir() {
  if (IsWhileJump && !IsWhileAttack) SetAnimation(A::InAir);
}

void SkeletonController::stand() {
  if (PreventStandAutomatically) return;
  // In a Sumo event a dying fighter stays down.
  if (IsWhileDying && CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo)) return;
  // The lying clip ends while it fades out too: a rig already up again (its
  // idle, a block, a stun) would freeze in the stand-up pose, unable to move.
  if (CurrentAnimation != A::Lay) return;
  SetAnimation(A::Stand);
  if (IsWhileJumpBack) StopSkill_StopJumpBack();
}

// Skips all of stand()'s checks: it lifts PreventStandAutomatically and plays the stand-up clip
// whatever clip is showing.
void SkeletonController::ForcedStand() {
  PreventStandAutomatically = false;
  SetAnimation(A::Stand, true, false, false, 0, 1, false, Engine::PlayMode::StopAll, false, 1, 0.5f, false, {}, false,
               true);
  if (IsWhileJumpBack) StopSkill_StopJumpBack();
}

void SkeletonController::emitGroundEffectWhileLaying() { PlayEffect(layDustEffect.Get()); }

}  // namespace Quenthal
