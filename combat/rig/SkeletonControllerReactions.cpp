// The rig's reactions to hits: the light and the strong hurt with their
// knock-backs, stun, freeze and death. A knock-back empties the fighter's
// body and adds one force (PushBody); the hurt clip's end brings the rig
// back to idle through the per-frame rule, which clears IsWhileHit.
#include "app/audio/VARNAudioManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using A = EnumSkeletonAnimation;

// Even odds between two clips, drawn from the game's random numbers.
A EitherOf(A first, A second) { return SharedManager::RandomInt(0, 2) == 0 ? first : second; }

void MoveRootToX0(const Engine::Handle<Engine::GameObject>& container) {
  Engine::GameObject* root = container.Get();
  if (!root) return;
  Engine::Vector3 p = root->GetTransform()->LocalPosition();
  p.x = 0;
  root->GetTransform()->SetLocalPosition(p);
}

// The hit's side on screen: the direction is given in the rig's facing.
// A rig authored mirrored (a negative x scale; the facing is a half turn,
// not a scale) flips it again.
float HitSide(float direction, bool facesLeft, float scaleX) {
  const float d = facesLeft ? -direction : direction;
  return scaleX < 0 ? -d : d;
}

}  // namespace

bool SkeletonController::IsSumo() { return CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo); }

void SkeletonController::Knock(float side, float factor, float xScale, float xVelocityMultiplier,
                               float yVelocityMultiplier) {
  PushBody({side * factor * xScale * KnockForceX * xVelocityMultiplier, factor * KnockForceY * yVelocityMultiplier});
}

void SkeletonController::Hurt(float direction, float xVelocityMultiplier, float yVelocityMultiplier,
                              bool avoidHitAnimation) {
  if (avoidHitAnimation) return;
  ChangeFaceState(FaceState::Hurt);
  restoreDefaultFaceTimer = 0.3f;
  isReadyToShot = false;
  if (IsWhileJump) return;

  if (CharacterBase* fighter = ReferencedCharacter.Get()) fighter->UpdateClamp = true;
  AttackType = EnumAttackType::AttackChain1;
  shotCounter = 0;
  IsWhileAttackChain = IsWhileAttack = false;
  IsWhileHit = true;

  if (!IsLying()) {
    float factor = IsWhileBlock ? HurtBlockFactor : HurtFactor;
    if (IsSumo()) factor *= HurtSumoFactor;
    Knock(HitSide(direction, IsFlipped, GetTransform()->LocalScale().x), factor, 1, xVelocityMultiplier,
          yVelocityMultiplier);
  }
  stopArrowShot();
  stopFireballs();
  if (!IsWhileBlock && !IsLying())
    SetAnimation(EitherOf(A::Hurt01, A::Hurt02), true, false, false, 0, 1, false, Engine::PlayMode::StopAll, true, 1.5f);
}

void SkeletonController::HurtStrong(float direction, float xVelocityMultiplier, float yVelocityMultiplier,
                                    bool isFromSkill) {
  if (!IsVulnerableToHurtStrong) {
    Hurt(direction, xVelocityMultiplier, yVelocityMultiplier);
    return;
  }
  if (IsWhileArrowShot) stopArrowShot();
  stopFireballs();
  if (Type == EnumClass::Archer && IsWhileSuperShoot) stopSuperShot();
  shotCounter = 0;
  ChangeFaceState(FaceState::Hurt);
  restoreDefaultFaceTimer = 0.8f;

  // The push keeps the side the rig had before it turns to the hit.
  const float side = HitSide(direction, IsFlipped, GetTransform()->LocalScale().x);
  if (direction > 0) SetFlipX(!IsFlipped);

  if (CharacterBase* fighter = ReferencedCharacter.Get()) fighter->UpdateClamp = true;
  IsWhileHit = true;
  IsWhileAttack = IsWhileAttackChain = false;
  if (!IsWhileBlock) ReceivedDamageFactor = 0.6f;
  IsWhileJump = IsWhileRoll = IsWhileCharge = IsWhileMageCharge = IsWhilePreciseHit = false;
  IsWhileAttackAnimationAndDamageDealEnabled = false;

  float factor = IsWhileBlock ? HurtStrongBlockFactor : HurtStrongFactor;
  if (IsSumo()) factor *= HurtStrongSumoFactor;
  if (SharedManager* state = isFromSkill ? SharedManager::Instance() : nullptr) state->SlowMotionEffect(false);
  Knock(side, factor, 2, xVelocityMultiplier, yVelocityMultiplier);
  if (!IsWhileBlock) SetAnimation(A::Lay, true);
}

void SkeletonController::Stun() {
  IsWhileBlock = false;
  flipShield();
  SetAnimation(A::Stun);
  isVulnerable = true;
  ReceivedDamageFactor = 1;
}

void SkeletonController::Freeze() {
  ReleaseBlock();
  // Nothing the rig was waiting for may play over the ice: clip ends, the
  // fall sound, a swing's landing, a second lightning strike.
  StopAllRoutines();
  landingPending_ = false;
  if (Engine::Animation* player = Animation_component()) player->Stop();
  if (CurrentAnimation == A::Lay || CurrentAnimation == A::Stand || CurrentAnimation == A::Stun) {
    Idle(true);
    MoveRootToX0(Container);
    // The idle pose first puts the fallen body upright.
    VARNUtils::WaitForSecondsGlobalReal(this, FreezeAfterDownDelay, [this] { FreezePose(); });
  } else {
    SetAnimation(A::Freeze);
  }
  isVulnerable = true;
  ReceivedDamageFactor = 1;
  if (Type == EnumClass::Archer)
    if (WeaponController* bow = MainWeapon.Get()) bow->StopShot();
}

void SkeletonController::FreezePose() {
  SetAnimation(A::Freeze);
  MoveRootToX0(Container);
}

void SkeletonController::Die(float direction, bool isStrong, bool isDistance) {
  // The fighter's death calls this once; the rig then stays dying.
  if (IsWhileDying) return;
  RemoveFreezeEffects();
  Engine::Vector3 at = GetTransform()->Position();
  at.z = DeathDepth;
  GetTransform()->SetPosition(at);
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) {
    audio->PlayOneShoot(std::string("FinalBlow"));
    audio->PlayOneShoot(std::string("DeathHit"));
  }
  if (direction > 0) SetFlipX(!IsFlipped);
  stopArrowShot();
  stopFireballs();
  stopAllFireballs();
  stopAllArrows();
  ChangeFaceState(FaceState::Hurt);
  restoreDefaultFaceTimer = 10;
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (Engine::Rigidbody* body = fighter ? fighter->Body() : nullptr) body->SetVelocity(Engine::Vector2{0, 0});

  const GameManager* manager = GameManager::Instance();
  const bool finished = manager && manager->IsGameFinished;
  A clip = A::Die02;
  if (finished)
    clip = A::Die01;
  else if (IsWhileJump || isStrong)
    clip = isStrong ? A::Die01 : EitherOf(A::Die01, A::Die02);
  else if (isDistance)
    clip = EitherOf(A::Die02, A::Die03);
  IsWhileDying = true;
  SetAnimation(clip, true);

  for (const EnumSkillType type : {EnumSkillType::Whirldwind, EnumSkillType::ElectricField, EnumSkillType::PowerField})
    if (SkillController* skill = SkillOf(type)) skill->HideSkill();
  StopSkill_StopSpidersRush();
  StopSkill_SpinningAxe();
  if (IsEnemy && !finished)
    if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance()) camera->Shake(40, 0.4f);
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
