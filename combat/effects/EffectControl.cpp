/*
 * Puts a slow, a stun or a freeze on the target in EffectApply and writes the normal state back in
 * EffectRemove. Init comes after the first application and sets how long the effect lasts, so a
 * freeze can learn while applying that it replaced another and shorten its time afterwards. The
 * state itself lives on the target and its rig, which these effects share.
 */
#include "combat/effects/EffectControl.h"

#include "app/audio/VARNAudioManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/EnumSkeletonAnimation.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

void PlayClip(const std::string& clip) {
  if (clip.empty()) return;
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(clip);
}

// The share of a time that remains: a reduction of 0.2 leaves 0.8, and a missing target leaves the
// full time.
float Unreduced(const CharacterBase* target) { return target ? 1 - target->ImmobilityTimeReduction() : 1.0f; }

}  // namespace

// ---- slow ----

void EffectSlow::Init(const EffectData*) {
  // Multiplied in place, so this may run only once per effect: 5 seconds at a reduction of 0.2
  // become 4.
  EffectTime *= Unreduced(Target());
  SetupParticle(true, true);
}

void EffectSlow::EffectApply() {
  if (CharacterBase* target = Target()) target->MovementSlow = VARNConstants::EffectSlowMovementValue;
  PlayParticle();
}

void EffectSlow::EffectRemove() {
  if (CharacterBase* target = Target()) target->MovementSlow = VARNConstants::DefaultMovementSlow;
  if (::Engine::ParticleSystem* p = particle.Get()) ::Engine::Object::Destroy(p->GetGameObject());
  DestroySelf();
}

// ---- stun ----

void EffectStun::Init(const EffectData* data) {
  SetupParticle(false, true);
  // Without a time the template's stands, unreduced.
  if (ArgCount(data) > 0) EffectTime = Unreduced(Target()) * ArgFloat(data, 0, EffectTime);
}

void EffectStun::EffectApply() {
  CharacterBase* target = Target();
  if (!target) return;
  previousControlsAvailability = target->isControlsAvailable;
  target->SetIsControlsAvailable(false);
  target->IsWhileStun = true;
  if (SkeletonController* rig = TargetRig()) {
    rig->DefaultSkeletonAnimation = EnumSkeletonAnimation::Stun;
    // Only the change of pose respects a hit in progress; the default pose is set either way.
    if (!rig->IsWhileHit) rig->Stun();
  }
  PlayParticle();
}

void EffectStun::EffectRemove() {
  if (CharacterBase* target = Target()) {
    target->SetIsControlsAvailable(true);
    target->IsWhileStun = false;
  }
  if (SkeletonController* rig = TargetRig()) {
    rig->DefaultSkeletonAnimation = EnumSkeletonAnimation::Idle;
    if (!rig->IsWhileHit) rig->Idle();
  }
  if (::Engine::ParticleSystem* p = particle.Get()) p->Stop();
  DestroyAfter(RemoveDelay);
}

// ---- freeze ----

void EffectFreeze::Init(const EffectData* data) {
  // The modifier was chosen by the EffectApply before this: 4 seconds, replacing a freeze (0.25),
  // at a reduction of 0.2, last 0.8 seconds.
  EffectTime = Unreduced(Target()) * (timeModifier * ArgFloat(data, 0, EffectTime));
  SetupParticle(false, true);
  isWhileRemove = false;
}

void EffectFreeze::EffectApply() {
  PlayClip(createAudioClip);
  SkeletonController* rig = TargetRig();
  // Must come before the flags below: ending the older freeze gives the controls back and clears
  // IsWhileFreeze, which would undo this one.
  timeModifier = rig && rig->RemoveFreezeEffects() ? ReplacedTimeModifier : 1.0f;
  CharacterBase* target = Target();
  if (!target) return;
  target->SetIsControlsAvailable(false);
  target->IsWhileFreeze = true;
  if (rig) {
    rig->DefaultSkeletonAnimation = EnumSkeletonAnimation::Stun;
    rig->Freeze();
  }
  ::Engine::Sprite* ice = iceSprite.Get();
  if (!ice) return;
  ::Engine::Transform* t = ice->GetTransform();
  t->SetParent(target->GetTransform(), true);
  const ::Engine::GameObject* container = rig ? rig->EffectsContainer.Get() : nullptr;
  const float containerY = container ? container->GetTransform()->Position().y : target->Y();
  t->SetPosition({target->X(), containerY - 30, target->Position().z - 1});
  const bool flipped = rig && rig->IsFlipped;
  const float rigScale = rig ? rig->GetTransform()->LocalScale().y : 1.0f;
  const float containerScale = container ? container->GetTransform()->LocalScale().y : 1.0f;
  const float size = rigScale * containerScale * IceScaleFactor;
  // Zero before it is shown, so the ice grows from nothing and never flashes at full size.
  t->SetLocalScale({0, 0, 1});
  ice->GetGameObject()->SetActive(true);
  ::Engine::Tweens::Scale(t, ::Engine::Vector3{flipped ? -size : size, size, 1}, IceTweenTime);
}

void EffectFreeze::EffectRemove() {
  // A second call during the break would replay the sound and schedule another destroy.
  if (isWhileRemove) return;
  isWhileRemove = true;
  PlayClip(destroyAudioClip);
  if (CharacterBase* target = Target()) {
    target->SetIsControlsAvailable(true);
    target->IsWhileFreeze = false;
  }
  if (SkeletonController* rig = TargetRig()) {
    rig->DefaultSkeletonAnimation = EnumSkeletonAnimation::Idle;
    rig->Idle();
  }
  if (::Engine::Sprite* ice = iceSprite.Get()) ::Engine::Tweens::Scale(ice->GetTransform(), 0.0f, IceTweenTime);
  // The freeze's particle belongs to the break; EffectApply does not play it. The fighter is
  // already free while the ice shrinks for 0.25 seconds, well inside the 0.5 before everything
  // goes.
  PlayParticle();
  VARNUtils::WaitForSecondsGlobal(this, RemoveDelay, [this] {
    if (::Engine::ParticleSystem* p = particle.Get()) ::Engine::Object::Destroy(p->GetGameObject());
    if (::Engine::Sprite* ice = iceSprite.Get()) {
      ice->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(ice->GetGameObject());
    }
    DestroySelf();
  });
}

void EffectFreeze::OnDestroy() {
  EffectBase::OnDestroy();
  // Ice moved under the target would outlive this object; ice still in the effect's own tree goes
  // with it.
  if (::Engine::Sprite* ice = iceSprite.Get(); ice && !ice->GetTransform()->IsChildOf(GetTransform()))
    ::Engine::Object::Destroy(ice->GetGameObject());
}

}  // namespace Quenthal
