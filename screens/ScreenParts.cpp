#include "screens/ScreenParts.h"

#include "engine/tween/Sequence.h"
#include "screens/ScreenPartTweens.h"

namespace Quenthal::ScreenParts {

void Slide(::Engine::Sequence& sequence, float at, ::Engine::Transform* t, float y, float scale, float seconds,
           ::Engine::Ease ease) {
  if (!t) return;
  sequence.Insert(at, MoveY(t, y, seconds, ease));
  sequence.Insert(at, ScaleTo(t, scale, seconds, ease));
}

}  // namespace Quenthal::ScreenParts
