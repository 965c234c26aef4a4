#pragma once
// Scales its object to the screen's aspect: the screen's width over height
// against a 16:9 base, clamped, on x and y (z as scalarVector has it).
// Scales before its first frame; ScaleToRatio may be called again.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

class RatioScaler final : public Engine::Behaviour {
 public:
  float minScalar = 0.5f;
  float maxScalar = 1.1f;
  float scalar = 1;
  float baseRatio = 1.7777778f;
  float currentRatio = 0;
  Engine::Vector3 scalarVector{1, 1, 1};

  void ScaleToRatio();

  // The screen's aspect over the base, clamped: what both scalers apply.
  static float ScalarFor(float currentRatio, float baseRatio, float minScalar, float maxScalar);
  // The screen's pixel width over its height.
  static float ScreenRatio();

 protected:
  void Start() override { ScaleToRatio(); }
};

}  // namespace Quenthal
