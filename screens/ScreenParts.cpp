/*
 * Slides a part by inserting its move and its uniform scale at the same time of the sequence; a
 * null part inserts nothing.
 */
#include "screens/ScreenParts.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Quenthal::ScreenParts {

void Slide(::Engine::Sequence& sequence, float at, ::Engine::Transform* t, float y, float scale, float seconds,
           ::Engine::Ease ease) {
  if (!t) return;
  sequence.Insert(at, ::Engine::Tweens::LocalMoveY(t, y, seconds).SetEase(ease));
  sequence.Insert(at, ::Engine::Tweens::Scale(t, scale, seconds).SetEase(ease));
}

}  // namespace Quenthal::ScreenParts
