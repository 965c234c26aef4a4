#pragma once
// How a popup enters and leaves, as its template chooses and openers ask;
// a header of its own, so the popup manager names them without the
// controller.

#include <cstdint>

namespace Quenthal {

enum class EnumEnterAnimation : int32_t {
  ScaleUp = 0,
  SlideFromDown = 1,
  SlideFromUp = 2,
  SlideFromRight = 3,
  SlideFromLeft = 4,
  CascadeSlideFromDown = 5,
  CascadeSlideFromLeft = 6,
  CascadeSlideFromUp = 7,
  None = 8,
};

enum class EnumExitAnimation : int32_t {
  ScaleDown = 0,
  SlideDown = 1,
  SlideUp = 2,
  SlideRight = 3,
  SlideLeft = 4,
  CascadeSlideDown = 5,
  CascadeSlideRight = 6,
  CascadeSlideUp = 7,
  None = 8,
};

}  // namespace Quenthal
