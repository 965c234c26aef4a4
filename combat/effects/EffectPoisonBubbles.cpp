/*
 * One bubble effect stays on the target and gathers the shares of several attackers: set-up can
 * raise the damage factor and hangs the effect on the rig, then each interval shows a bubble and
 * deals one blow scaled by the sum. Applying and removing just switch the object on and off, so
 * the factor and the counted attackers carry over to the next poisoning.
 */
#include "combat/effects/EffectPoisonBubbles.h"

#include <algorithm>

#include "app/audio/VARNAudioManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"

namespace Quenthal {

void EffectPoisonBubbles::Init(const EffectData* data) {
  if (ArgCount(data) >= 2) {
    SetIntervalTime(ArgFloat(data, 0, EffectInterval));
    CharacterBase* creator = Creator();
    // An attacker who poisons again renews the interval but adds no share. Starting from 0, two
    // attackers with 0.25 each give 0.5, and another hit by either leaves it at 0.5.
    const bool counted = std::any_of(creators.begin(), creators.end(),
                                     [creator](const auto& known) { return known.Get() == creator; });
    if (!counted) {
      damageModifier += ArgFloat(data, 1, 0);
      creators.emplace_back(creator);
    }
  }
  // Debt: a world boss's own effects anchor comes with the world bosses;
  // until then its rig's container stands in.
  const SkeletonController* rig = TargetRig();
  const ::Engine::GameObject* container = rig ? rig->EffectsContainer.Get() : nullptr;
  if (!container) return;
  ::Engine::Transform* t = GetTransform();
  const ::Engine::Vector3 at = container->GetTransform()->Position();
  t->SetParent(container->GetTransform(), true);
  t->SetPosition({at.x, at.y, ForegroundDepth()});
  t->SetLocalEulerZ(0);
  t->SetLocalScale({1.5f, 1.5f, 1});
}

void EffectPoisonBubbles::EffectApply() { GetGameObject()->SetActive(true); }

void EffectPoisonBubbles::Update() {
  BaseUpdate();
  GetTransform()->SetEulerZ(0);
}

void EffectPoisonBubbles::EffectApplyOverTime() {
  const CharacterBase* creator = Creator();
  // Without a creator, or with one that is a UI figure, the tick shows no bubble and deals no
  // damage.
  if (!creator || creator->IsUI) return;
  if (!animation.empty()) {
    index %= animation.size();
    if (::Engine::SpriteAnimator* bubble = animation[index].Get()) {
      const float x = ::Engine::PresentationRandom::Range(-deviationPosition.x, deviationPosition.x);
      // With the default deviation of 40 the height falls between 210 and 290, and the sideways
      // offset within 40 of the middle.
      const float y = ::Engine::PresentationRandom::Range(-deviationPosition.y, deviationPosition.y) + 250;
      bubble->GetTransform()->SetLocalPosition({x, y, 0});
      bubble->Play();
    }
    index = (index + 1) % animation.size();
  }
  CharacterBase* target = Target();
  const SkeletonController* rig = TargetRig();
  // This test comes after the bubble, so an invulnerable target still shows it and is spared just
  // the sound and the damage.
  if (!target || !rig || !rig->IsVulnerable()) return;
  if (!skillAudioClip.empty())
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(skillAudioClip);
  DealEnchantmentDamage(target, damageModifier, false);
}

// Kept for the next poisoning.
void EffectPoisonBubbles::EffectRemove() { GetGameObject()->SetActive(false); }

}  // namespace Quenthal
