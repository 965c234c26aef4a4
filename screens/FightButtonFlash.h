#pragma once
// The Fight button's entrance flash, one for every screen that leads to a
// fight. From the start time: the layers show, the button scales to 1 in
// 0.3 s, the background and label fade to 1, the outline to 0.5, the mask
// to 0.9 and the mask outline to 0.1 in 0.25 s, and the rays, wandering
// sparks and glow start with the offer sound. 0.3 s on, the flare: the
// screen's own action (its camera shake), the explosion and the outside
// sparks, the mask fading out in 0.2 s and its outline growing to
// 734 x 322 (out-quart, 0.35 s) while it fades in 0.3 s. 0.35 s later the
// ring: the outline grows to 634 x 222 the same way. 0.35 s after that the
// three flash layers hide. Callbacks hold handles only. Main thread.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace Engine {
class ParticleSystem;
class Sequence;
class SlicedSprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

struct FightButtonFlash {
  // After the start: the flare, the ring and the layers' hiding.
  static constexpr float FlareAfter = 0.3f, RingAfter = 0.65f, EndAfter = 1.0f;

  ::Engine::Handle<::Engine::Transform> button;
  ::Engine::Handle<::Engine::SlicedSprite> background, outline, mask, maskOutline;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> label;
  ::Engine::Handle<::Engine::ParticleSystem> insideRaysBelow, wanderingSparksAbove, glowBelow, explodeSparksAbove,
      wanderingSparksOutsideAbove;
  // The button's scale-in ease.
  ::Engine::Ease buttonEase = ::Engine::Ease::Linear;
  // Effects that carry a picture flash it as they play (the window draws no
  // particles yet).
  bool flashPictures = true;

  // Shows the layers and inserts the run into `sequence` from `at`.
  void Insert(::Engine::Sequence& sequence, float at, std::function<void()> flare) const;
};

}  // namespace Quenthal
