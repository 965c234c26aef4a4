#pragma once
// The breathing outer glow the reward cards share: the glow's alpha goes to
// 0.6 and back each second, for ever. Callers give the tween its id and
// what happens when it is killed.

#include "app/widgets/SpriteTweens.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"

namespace Quenthal {

inline ::Engine::Tween PulseOuterGlow(::Engine::Handle<::Engine::SlicedSprite> glow) {
  return SpriteAlphaTween(glow, 0.6f, 1.0f)
      .SetEase(::Engine::Ease::InOutQuad)
      .SetLoops(-1, ::Engine::LoopType::Yoyo);
}

}  // namespace Quenthal
