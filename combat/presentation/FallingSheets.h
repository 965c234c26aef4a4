#pragma once
// Rain or snow that the window can draw without particles: tiled sheets of
// drops or flakes, stacked one above the other `sheetHeight` apart, that
// fall at `fallSpeed` and sway sideways by up to `swayAmplitude`. A sheet
// that has fallen a whole sheet below the lowest start goes back above the
// others, so the band of one sheet's height round the first sheet's start
// is covered at every moment. Scaled time: slow motion slows the weather
// with the fight. Main thread.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Quenthal {

class FallingSheets : public ::Engine::Behaviour {
 public:
  // Set by the template, before the first frame.
  std::vector<::Engine::Handle<::Engine::Transform>> sheets;
  float sheetHeight = 0;
  // Units per second, downwards.
  float fallSpeed = 0;
  float swayAmplitude = 0;
  // Seconds of one sway to and fro.
  float swayPeriod = 1;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<float> startX_;
  float lowest_ = 0;
  float time_ = 0;
};

}  // namespace Quenthal
