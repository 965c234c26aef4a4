/*
 * Turns an effect kind into a running effect: it checks that the target may take the kind, copies
 * the template and sets up the copy. The rules that refuse a kind run before the copy is made, so
 * a refusal leaves nothing to tidy up. Callers must accept null, also for an effect that ended
 * during its own set-up.
 */
#include "combat/effects/EffectsFactory.h"

#include <fmt/format.h>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

std::string EffectsFactory::TemplatePath(EnumEffect kind) {
  return std::string(TemplatesFolder) + std::string(EnumName(kind));
}

void EffectsFactory::FillTemplates() {
  // A map with even one entry counts as filled and is left as it is.
  if (!effectsMap.empty()) return;
  // The loop relies on the kinds being numbered from 0 up to Count without gaps.
  for (int32_t i = 0; i < static_cast<int32_t>(EnumEffect::Count); ++i) {
    const auto kind = static_cast<EnumEffect>(i);
    effectsMap[kind] = TemplatePath(kind);
  }
}

EffectBase* EffectsFactory::CreateEffect(EnumEffect effectType, CharacterBase* creator, CharacterBase* target,
                                         const EffectData* data, bool /*stackable*/) {
  if (!target) {
    ::Engine::Debug::LogError(fmt::format("EffectsFactory.CreateEffect: no target for {}.", EnumName(effectType)));
    return nullptr;
  }
  const SkeletonController* rig = target->Skeleton.Get();
  if (rig && rig->isWorldBoss) {
    if (effectType != EnumEffect::PoisonBubbles && effectType != EnumEffect::Lightning) return nullptr;
  } else {
    const bool stunOrBleeding = effectType == EnumEffect::Stun || effectType == EnumEffect::Bleeding;
    // Enemies in the tower can still bleed, and can be stunned unless the next rule refuses it.
    if (stunOrBleeding && !target->IsEnemy && GameManager::CurrentGameType == GameType::SurvivalTower) return nullptr;
    if (effectType == EnumEffect::Stun && target->IsImmuneToHurtAnimations) return nullptr;
  }
  FillTemplates();
  const auto path = effectsMap.find(effectType);
  if (path == effectsMap.end()) {
    ::Engine::Debug::LogError(fmt::format("EffectsFactory.CreateEffect: no template for {}.", EnumName(effectType)));
    return nullptr;
  }
  ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(path->second);
  if (!copy) return nullptr;
  auto* effect = copy->GetComponent<EffectBase>();
  // The copy already exists at this point, so it is destroyed before returning.
  if (!effect) {
    ::Engine::Debug::LogError(
        fmt::format("EffectsFactory.CreateEffect: the template \"{}\" holds no effect.", path->second));
    ::Engine::Object::Destroy(copy);
    return nullptr;
  }
  // The kind is set before BaseInit so that set-up code can already read it.
  effect->Effect = effectType;
  // Outside a frame an instant effect is gone once its set-up ends.
  const ::Engine::Handle<EffectBase> made(effect);
  effect->BaseInit(creator, target, data);
  // Read through the handle, because set-up may have destroyed the effect; the caller then gets
  // null instead of a dangling pointer.
  return made.Get();
}

}  // namespace Quenthal
