#pragma once
// The victory and defeat banners' shared moves, for the screens that show
// a fight's result: the poses the banner's parts start from, and the
// tweens that bring the result in, open the flags and raise the crown (with
// its rays) or the skull. Missing parts are left alone (ScreenPartTweens.h).
// Main thread.

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenPartTweens.h"

namespace Quenthal::ResultBanner {

// Flags small, the crown and its rays shrunk behind the ribbon.
inline void VictoryStartPose(::Engine::Transform* flagLeft, ::Engine::Transform* flagRight, ::Engine::Transform* crown,
                             ::Engine::Transform* rays) {
  ScreenParts::SetScale(flagLeft, 0.3f);
  ScreenParts::SetScale(flagRight, 0.3f);
  ScreenParts::Place(crown, {0, 0, 0.01f}, 0.6f);
  ScreenParts::Place(rays, {0, 0, 0.02f}, 0.2f);
}

// Flags small, the skull shrunk behind the ribbon.
inline void DefeatStartPose(::Engine::Transform* flagLeft, ::Engine::Transform* flagRight, ::Engine::Transform* skull) {
  ScreenParts::SetScale(flagLeft, 0.3f);
  ScreenParts::SetScale(flagRight, 0.3f);
  ScreenParts::Place(skull, {0, 0, 0.01f}, 0.4f);
}

// The result comes down to its middle place, growing to 1.5.
inline void ResultIn(::Engine::Sequence& s, ::Engine::Transform* result, float midY, float seconds, ::Engine::Ease ease) {
  ScreenParts::Add(s, false, ScreenParts::MoveY(result, midY, seconds, ease));
  ScreenParts::Add(s, true, ScreenParts::ScaleTo(result, 1.5f, seconds, ease));
}

// The flags open, then the crown rises with its rays.
inline void VictoryFlagsAndCrownIn(::Engine::Sequence& s, ::Engine::Transform* flagLeft, ::Engine::Transform* flagRight,
                                   ::Engine::Transform* crown, ::Engine::Transform* rays) {
  using ::Engine::Ease;
  ScreenParts::Add(s, false, ScreenParts::ScaleTo(flagLeft, 1, 0.7f, Ease::OutBack));
  ScreenParts::Add(s, true, ScreenParts::ScaleTo(flagRight, 1, 0.7f, Ease::OutBack));
  ScreenParts::Add(s, false, ScreenParts::MoveY(crown, 58, 0.5f, Ease::OutBack));
  ScreenParts::Add(s, true, ScreenParts::ScaleTo(crown, 1, 0.5f, Ease::OutBack));
  ScreenParts::Add(s, true, ScreenParts::MoveY(rays, 28, 0.5f, Ease::OutBack));
}

// The flags open, then the skull rises.
inline void DefeatFlagsAndSkullIn(::Engine::Sequence& s, ::Engine::Transform* flagLeft, ::Engine::Transform* flagRight,
                                  ::Engine::Transform* skull) {
  using ::Engine::Ease;
  ScreenParts::Add(s, false, ScreenParts::ScaleTo(flagLeft, 1, 0.7f, Ease::OutBack));
  ScreenParts::Add(s, true, ScreenParts::ScaleTo(flagRight, 1, 0.7f, Ease::OutBack));
  ScreenParts::Add(s, false, ScreenParts::MoveY(skull, 66, 0.5f, Ease::OutBack));
  ScreenParts::Add(s, true, ScreenParts::ScaleTo(skull, 1, 0.5f, Ease::OutBack));
}

}  // namespace Quenthal::ResultBanner
