#include "combat/effects/EffectsFactory.h"

namespace Quenthal {

// Stand-in until the effect kinds: every creation is refused.
EffectBase* EffectsFactory::CreateEffect(EnumEffect /*effectType*/, CharacterBase* /*creator*/,
                                         CharacterBase* /*target*/, const EffectData* /*data*/,
                                         bool /*stackable*/) {
  return nullptr;
}

}  // namespace Quenthal
