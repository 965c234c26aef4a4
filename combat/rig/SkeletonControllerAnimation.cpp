// The rig's animation layer: every clip a rig plays goes through
// SetAnimation, which keeps death and freeze poses, the training dummy's
// few clips and the running loop from being cut; the return to idle; the
// idle interrupts; and the victory pose.
#include <string>

#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/GameType.h"
#include "combat/rig/SkeletonController.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using A = EnumSkeletonAnimation;

bool IsDeathClip(A clip) { return clip == A::Die01 || clip == A::Die02 || clip == A::Die03; }
bool IsRunningClip(A clip) { return clip == A::Run || clip == A::RunBackwards; }

// The clips an enemy plays in a dummy fight.
bool IsDummyClip(A clip) { return clip == A::Hurt01 || clip == A::Hurt02 || clip == A::Idle; }

// Seconds between idle interrupts.
constexpr float kInterruptMin = 5, kInterruptMax = 15;
constexpr float kNoInterruptYet = -10;

// Candidate clips as integer ranges, the upper bound excluded (an empty range
// still yields its lower bound). Neither holds more than Count today.
constexpr int kInterruptFirst = static_cast<int>(A::Count), kInterruptEnd = static_cast<int>(A::Count);
constexpr int kBasicIdleFirst = static_cast<int>(A::Count), kBasicIdleEnd = static_cast<int>(A::Count) + 1;

// Draws from the range until the draw differs from `except`. With fewer than
// two candidates no draw can differ, so the one there is stands.
A DrawExcept(int first, int end, A except, A (SkeletonController::*draw)(), SkeletonController& rig) {
  A drawn = (rig.*draw)();
  if (end - first < 2) return drawn;
  while (drawn == except) drawn = (rig.*draw)();
  return drawn;
}

}  // namespace

void SkeletonController::SetAnimation(EnumSkeletonAnimation newAnimation, bool stopAnimations,
                                      bool setToDefaultRotation, bool blend, int32_t /*layer*/, float weight,
                                      bool setMode, Engine::PlayMode mode, bool setAnimationSpeed, float animationSpeed,
                                      float crossFadeSpeed, bool /*forceAddClassPreffix*/,
                                      AnimationCallback onAnimationFinished, bool randomStart, bool forceIgnoreDie) {
  if (isWorldBoss) return;

  CharacterBase* fighter = ReferencedCharacter.Get();
  const bool frozen = fighter && fighter->IsWhileFreeze;
  const bool overDeath = IsDeathClip(CurrentAnimation);
  if (newAnimation == CurrentAnimation) {
    if (IsDeathClip(newAnimation) && !forceIgnoreDie) return;
    if (IsRunningClip(newAnimation)) return;
    if (newAnimation == A::Freeze && frozen && !forceIgnoreDie) return;
  } else if (!forceIgnoreDie && (overDeath || (CurrentAnimation == A::Freeze && frozen))) {
    return;
  }

  if (IsEnemy && GameManager::CurrentGameType == GameType::Dummy && !IsDummyClip(newAnimation)) return;

  // The body hits the floor a moment after the clip starts.
  if (fighter && (newAnimation == A::Lay || overDeath)) {
    VARNUtils::WaitForSecondsGlobal(this, FallSoundDelay, [target = Engine::Handle<CharacterBase>(fighter)] {
      if (CharacterBase* f = target.Get())
        f->PlaySounds(CharacterBase::EnumCharacterSounds::FALL, EnumClass::Count, false);
    });
  }

  if (newAnimation == A::Idle && fighter) fighter->CancelMovementDirection();

  Engine::Animation* player = animation.Get();
  const std::string name(EnumName(newAnimation));
  Engine::AnimationState* state = player ? player->GetState(name) : nullptr;
  // Without the clip, a request that would change the clip's state changes
  // nothing at all.
  if (!state && (blend || setAnimationSpeed || randomStart)) return;
  if (blend) {
    state->SetLayer(1);
    state->SetWeight(weight);
  }
  if (setAnimationSpeed) state->SetSpeed(animationSpeed);
  // The pose carries the hit boxes, so where the clip starts is gameplay:
  // drawn from the game's stream, the same on every run of one seed.
  if (randomStart) state->SetTime(SharedManager::RandomFloat(0.0f, state->Length()));

  CurrentAnimation = newAnimation;
  if (stopAnimations && player) player->Stop();
  if (state) {
    if (setMode)
      player->CrossFade(name, crossFadeSpeed, mode);
    else
      player->CrossFade(name);
  }
  if (setToDefaultRotation) setDefaultRotation();

  if (!onAnimationFinished) return;
  if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;
  // The clip's own length, however fast it plays. A clip the rig lacks has
  // none: its caller still hears back, on the next frame.
  ExcecuteOnAnimationFinished(state ? state->Length() : 0, std::move(onAnimationFinished));
}

void SkeletonController::ExcecuteOnAnimationFinished(float delay, AnimationCallback callback) {
  VARNUtils::WaitForSecondsGlobal(this, delay, std::move(callback));
}

void SkeletonController::Idle(bool stopAll) {
  if (CharacterBase* fighter = ReferencedCharacter.Get()) fighter->CancelMovementDirection();
  if (IsWhileDying) return;
  SuccessfulChainAttacks = 0;
  IsWhileAttack = IsWhileAttackChain = IsWhileHit = IsWhileAttackAnimationAndDamageDealEnabled = false;
  AttackType = EnumAttackType::AttackChain1;
  // An arrow still on the bow goes back to the quiver, a fireball at the
  // staff goes out.
  ResetAttackState();
  isVulnerable = true;
  ReceivedDamageFactor = 1;
  // The resting pose: Idle, or Stun while a stun holds the rig; the lobby's
  // own idle in the menus.
  SetAnimation(playerInUI ? DefaultLobbySkeletonAnimation : DefaultSkeletonAnimation, false, true, false, 0, 1, stopAll,
               Engine::PlayMode::StopAll, false, 1, 0.5f, false, {}, randomStartAnimation);
}

void SkeletonController::setDefaultRotation() {
  if (Engine::GameObject* container = Container.Get()) container->GetTransform()->SetLocalEulerZ(0);
}

void SkeletonController::handleBasicIdleInterrupts() {
  if (timeToNextInterrupt == kNoInterruptYet)
    timeToNextInterrupt = SharedManager::RandomFloat(kInterruptMin, kInterruptMax);
  timeToNextInterrupt -= Engine::Time::DeltaTime();
  if (timeToNextInterrupt > 0) return;
  timeToNextInterrupt = SharedManager::RandomFloat(kInterruptMin, kInterruptMax);
  SetAnimation(getRandomIdleInterruptAnimationExcept(lastIdleInterruptAnimation));
}

EnumSkeletonAnimation SkeletonController::getRandomIdleInterruptAnimation() {
  return static_cast<A>(SharedManager::RandomInt(kInterruptFirst, kInterruptEnd));
}

EnumSkeletonAnimation SkeletonController::getRandomIdleInterruptAnimationExcept(EnumSkeletonAnimation except) {
  lastIdleInterruptAnimation =
      DrawExcept(kInterruptFirst, kInterruptEnd, except, &SkeletonController::getRandomIdleInterruptAnimation, *this);
  return lastIdleInterruptAnimation;
}

EnumSkeletonAnimation SkeletonController::getRandomBasicIdleAnimation() {
  return static_cast<A>(SharedManager::RandomInt(kBasicIdleFirst, kBasicIdleEnd));
}

void SkeletonController::BasicIdle_UsedWithBasicIdleInterrupts() {
  lastBasicIdle = DrawExcept(kBasicIdleFirst, kBasicIdleEnd, lastBasicIdle,
                             &SkeletonController::getRandomBasicIdleAnimation, *this);
  SetAnimation(lastBasicIdle);
}

void SkeletonController::basicIdleInterruptFinished() { BasicIdle_UsedWithBasicIdleInterrupts(); }

void SkeletonController::RegisterIdleEvents(Engine::AnimationEventReceiver& receiver) {
  receiver.Register("basicIdleInterruptFinished",
                    Engine::AnimationEventReceiver::Handler::Bind(this, &SkeletonController::OnIdleInterruptEvent));
}

void SkeletonController::OnIdleInterruptEvent(const Engine::AnimationEvent&) { basicIdleInterruptFinished(); }

void SkeletonController::PlayRandomShowForceAnimation(AnimationCallback callback) {
  // Whoever waits for the pose's end keeps the clips it left playing.
  const bool stopOthers = !callback;
  SetAnimation(A::ShowForce01, stopOthers, false, false, 0, 1, false, Engine::PlayMode::StopAll, false, 1, 0.5f, false,
               std::move(callback));
  if (CharacterBase* fighter = ReferencedCharacter.Get())
    fighter->PlayVoice(CharacterBase::EnumCharacterVoices::SHOW_FORCE, false);
}

}  // namespace Quenthal
