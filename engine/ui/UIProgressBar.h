#pragma once
// A progress bar with a value clamped to 0..1 (NaN reads as 0). It drives
// whichever bar sprites it has: a clipped sprite shows the part (0, 0) to
// (Value, 1), a sliced sprite grows to Value x slicedFullWidth, a radial
// sprite fills to Value. OnProgressComplete is raised each time the value
// reaches 1 from below.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Engine {

class ClippedSprite;
class RadialFillSprite;
class SlicedSprite;

class UIProgressBar final : public Behaviour {
 public:
  Handle<ClippedSprite> clippedSpriteBar;
  Handle<SlicedSprite> slicedSpriteBar;
  float slicedFullWidth = 0;  // width at Value 1; taken from the sprite at Awake when 0
  Handle<RadialFillSprite> radialSpriteBar;

  float Value() const { return value_; }
  void SetValue(float value);

  Event<> OnProgressComplete;

 protected:
  void Awake() override;

 private:
  void Apply();
  float value_ = 0;
};

}  // namespace Engine
