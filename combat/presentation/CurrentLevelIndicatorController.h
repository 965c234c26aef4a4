#pragma once
// The arrow that marks the current level: a press of its animation punches
// the arrow's scale out and back to where it started. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class CurrentLevelIndicatorController : public ::Engine::Behaviour {
 public:
  static constexpr float PunchAmount = 0.35f;
  static constexpr float PunchTime = 0.7f;

  // Set by the scene.
  ::Engine::Handle<::Engine::Sprite> ArrowSprite;

  void arrowDoAnimation();
};

}  // namespace Quenthal
