#pragma once
// The kit's easing kinds and its animation clocks. A kind is Linear (0) or
// 4 x family + variant + 1, families Quad, Cubic, Quart, Quint, Sine, Expo,
// Circ, Elastic, Back, Bounce and variants In, Out, InOut, OutIn.

#include <cstdint>

namespace PM {

enum class EasePMGUI : int32_t {
  Linear = 0,
  EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseOutInQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseOutInCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseOutInQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseOutInQuint,
  EaseInSine, EaseOutSine, EaseInOutSine, EaseOutInSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseOutInExpo,
  EaseInCirc, EaseOutCirc, EaseInOutCirc, EaseOutInCirc,
  EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseOutInElastic,
  EaseInBack, EaseOutBack, EaseInOutBack, EaseOutInBack,
  EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseOutInBounce,
};
inline constexpr int EasePMGUICount = static_cast<int>(EasePMGUI::EaseOutInBounce) + 1;

// RealTime: seconds since start-up, deaf to the time scale; GameTime: the
// game's scaled time.
enum class TimeMode : int32_t { RealTime = 0, GameTime = 1 };

}  // namespace PM
