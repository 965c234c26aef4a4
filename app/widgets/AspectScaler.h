#pragma once
// What the screen-aspect scalers share: the screen's width over height
// against a 16:9 base, clamped, applied to the object's x and y scale (z as
// scalarVector has it). RatioScaler scales before its first frame;
// AnchorScaler after it, once it has pinned its object.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

class AspectScaler : public Engine::Behaviour {
 public:
  float minScalar = 0.5f;
  float maxScalar = 1.1f;
  float scalar = 1;
  float baseRatio = 1.7777778f;
  float currentRatio = 0;
  Engine::Vector3 scalarVector{1, 1, 1};

  // May be called again, after a resize.
  void ScaleToRatio();

  // The screen's aspect over the base, clamped.
  static float ScalarFor(float currentRatio, float baseRatio, float minScalar, float maxScalar);
  // The screen's pixel width over its height.
  static float ScreenRatio();
};

}  // namespace Quenthal
