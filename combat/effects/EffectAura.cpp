/*
 * Colours the aura sprite by the kind in the creation arguments and hangs the effect on the
 * target's ground shadow, so that it moves with the fighter.
 */
#include "combat/effects/EffectAura.h"

#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void EffectAura::Init(const EffectData* data) {
  const int32_t kind = ArgInt(data, 0, -1);
  // A kind outside 0 to 3 becomes None, which keeps the colour lookup below within its array and
  // makes the sprite fully transparent.
  auraID = kind >= 0 && kind < static_cast<int32_t>(AuraKinds) ? static_cast<EnumAura>(kind) : EnumAura::None;
  if (::Engine::Sprite* sprite = auraSprite.Get())
    sprite->SetColor(auraID == EnumAura::None ? ::Engine::Color{1, 1, 1, 0} : colors[static_cast<size_t>(auraID)]);
  const SkeletonController* rig = TargetRig();
  if (const ::Engine::GameObject* shadow = rig ? rig->BlobShadow.Get() : nullptr) {
    GetTransform()->SetParent(shadow->GetTransform(), false);
    GetTransform()->SetLocalPosition({0, 0, 0});
    GetTransform()->SetLocalScale({1, 1, 1});
  }
}

void EffectAura::EffectApply() { GetGameObject()->SetActive(true); }

}  // namespace Quenthal
