#pragma once
// A 0..1 progress value that drives a clipped bar sprite and/or a radial
// sprite and tells once when it reaches 1. The completion mark clears
// silently when the value drops below 1 again, so the next time it reaches 1
// the event fires again. Before its first frame the bar applies its stored
// value.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Engine {
class ClippedSprite;
}

namespace Quenthal {

class RadialSprite;

class UIProgressBarExtension final : public Engine::Behaviour {
 public:
  Engine::Event<> OnProgressComplete;
  Engine::Handle<Engine::ClippedSprite> clippedSpriteBar;
  Engine::Handle<RadialSprite> radialSpriteBar;
  float percent = 0;
  float clipRegionW = 1;
  bool isProgressComplete = false;

  float Value() const { return percent; }
  void SetValue(float value);

 protected:
  void Start() override;
};

}  // namespace Quenthal
