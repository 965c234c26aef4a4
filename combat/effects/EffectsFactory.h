#pragma once
// The fight scene's maker of status effects: each kind is made from its
// template and put on the target. Main thread.

#include <cstdint>
#include <variant>
#include <vector>

#include "combat/Forward.h"
#include "combat/effects/EffectBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

// One creation argument of an effect kind, in the kind's order (a time, a
// share, a boost level, a whole-team flag).
using EffectArg = std::variant<float, int32_t, bool>;
using EffectData = std::vector<EffectArg>;

class EffectsFactory : public ::Engine::Behaviour, public ::Engine::SceneSingleton<EffectsFactory> {
 public:
  // The new effect on target, or null when refused. data may be null; the
  // stackable flag is accepted and changes nothing (effects never merge).
  EffectBase* CreateEffect(EnumEffect effectType, CharacterBase* creator, CharacterBase* target,
                           const EffectData* data, bool stackable);
};

}  // namespace Quenthal
