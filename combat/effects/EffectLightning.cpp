/*
 * Each strike takes the next bolt in turn, hangs it on the target's rig, plays its first stage,
 * and deals the damage and the sound at once; the second stage follows through a delayed call. The
 * full effect time is saved on waking and put back by each strike, so one effect object serves
 * many strikes.
 */
#include "combat/effects/EffectLightning.h"

#include "app/audio/VARNAudioManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quenthal {

void EffectLightning::Awake() { effectTime = EffectTime; }

void EffectLightning::EffectApply() {
  // Time and the finished flag are reset because the same object strikes again; without this a
  // later strike would go on with what the last one left.
  EffectTime = effectTime;
  isFinished = false;
  // The modulo keeps the index inside the list, and the test for an empty list avoids a modulo by
  // zero. With three bolts the strikes use 0, 1, 2 and then 0 again.
  const size_t bolt = lightning.empty() ? 0 : iterator % lightning.size();
  if (!lightning.empty()) {
    iterator = (bolt + 1) % lightning.size();
    if (::Engine::GameObject* object = lightning[bolt].Get()) {
      object->SetActive(true);
      // Debt: a world boss's own effects anchor comes with the world bosses.
      const SkeletonController* rig = TargetRig();
      if (const ::Engine::GameObject* container = rig ? rig->EffectsContainer.Get() : nullptr) {
        const ::Engine::Vector3 at = container->GetTransform()->Position();
        object->GetTransform()->SetParent(container->GetTransform(), true);
        object->GetTransform()->SetPosition({at.x, at.y, ForegroundDepth()});
      }
      object->GetTransform()->SetLocalScale({2, 2, 1});
    }
    if (bolt < FirstEffectAnimator.size())
      if (::Engine::SpriteAnimator* first = FirstEffectAnimator[bolt].Get()) first->Play();
  }
  const SkeletonController* creatorRig = CreatorRig();
  // The blow does not depend on a bolt being shown. Without a creator rig the factor is 1, a plain
  // basic blow.
  DealEnchantmentDamage(Target(), creatorRig ? creatorRig->lightningDamageModification : 1.0f, true);
  if (!skillAudioClip.empty())
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(skillAudioClip);
  if (bolt < SecondEffectAnimator.size()) {
    ::Engine::Handle<::Engine::SpriteAnimator> second = SecondEffectAnimator[bolt];
    // The handle is copied into the callback and looked up again after the delay, so an animator
    // destroyed in the meantime is skipped.
    VARNUtils::WaitForSecondsGlobal(this, SecondAnimationDelay, [second] {
      if (::Engine::SpriteAnimator* animator = second.Get()) animator->Play();
    });
  }
}

void EffectLightning::Update() {
  BaseUpdate();
  // A shown bolt is a child of the rig's container, so its world rotation is reset after each base
  // update to keep it upright.
  for (const auto& bolt : lightning)
    if (::Engine::GameObject* object = bolt.Get()) object->GetTransform()->SetEulerZ(0);
}

void EffectLightning::EffectRemove() {
  for (const auto& bolt : lightning)
    if (::Engine::GameObject* object = bolt.Get()) object->SetActive(false);
}

// The bolts hang under the target's rig while they show.
void EffectLightning::OnDestroy() {
  EffectBase::OnDestroy();
  for (const auto& bolt : lightning)
    if (::Engine::GameObject* object = bolt.Get(); object && !object->GetTransform()->IsChildOf(GetTransform()))
      ::Engine::Object::Destroy(object);
}

}  // namespace Quenthal
