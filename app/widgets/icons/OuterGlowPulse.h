#pragma once
// The breathing outer glow the reward cards share: the glow's alpha goes to
// 0.6 and back each second, for ever. Callers give the tween its id and
// what happens when it is killed.

#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"

namespace Quenthal {

inline ::Engine::Tween PulseOuterGlow(::Engine::Handle<::Engine::SlicedSprite> glow) {
  return ::Engine::Tweens::ToAlpha([glow] { return glow ? glow->GetColor() : ::Engine::Color{}; },
                                   [glow](::Engine::Color c) {
                                     if (glow) glow->SetColor(c);
                                   },
                                   0.6f, 1.0f)
      .SetEase(::Engine::Ease::InOutQuad)
      .SetLoops(-1, ::Engine::LoopType::Yoyo);
}

}  // namespace Quenthal
