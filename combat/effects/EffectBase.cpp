#include "combat/effects/EffectBase.h"

#include "engine/core/GameObject.h"

namespace Quenthal {

// Stand-in until the effect kinds: an ended effect simply goes.
void EffectBase::EffectFinished(bool /*updateTimer*/, bool /*forceDestroy*/) {
  ::Engine::Object::Destroy(GetGameObject());
}

}  // namespace Quenthal
