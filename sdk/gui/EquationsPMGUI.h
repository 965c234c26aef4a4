#pragma once
// The kit's easing curves: (t elapsed, b start, c change, d duration) -> the
// value. Every kind but the exponential ones is the engine's curve of the
// same shape; the kit's exponential curves carry small offsets of their own
// (an ease-in ends at b + 0.999 c), and every family also has an out-in form
// that eases out to the midpoint and in from there. t is held to 0..d, and a
// duration of 0 or less gives the end value b + c. A kind outside 0..40
// gives 0 (the zero vector, the clear colour). Pure functions, 32-bit floats.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "sdk/gui/EasePMGUI.h"

namespace PM {

class EquationsPMGUI {
 public:
  static float ChangeFloat(float t, float b, float c, float d, EasePMGUI ease);
  static Engine::Vector3 ChangeVector(float t, Engine::Vector3 b, Engine::Vector3 c, float d, EasePMGUI ease);
  // c1 the start colour, c2 the change of each channel.
  static Engine::Color ChangeColor(float t, Engine::Color c1, Engine::Color c2, float d, EasePMGUI ease);

  static float EaseNone(float t, float b, float c, float d) { return ChangeFloat(t, b, c, d, EasePMGUI::Linear); }
#define PM_EASE_FAMILY(F)                                                                                   \
  static float EaseIn##F(float t, float b, float c, float d) { return ChangeFloat(t, b, c, d, EasePMGUI::EaseIn##F); } \
  static float EaseOut##F(float t, float b, float c, float d) { return ChangeFloat(t, b, c, d, EasePMGUI::EaseOut##F); } \
  static float EaseInOut##F(float t, float b, float c, float d) {                                           \
    return ChangeFloat(t, b, c, d, EasePMGUI::EaseInOut##F);                                                \
  }                                                                                                         \
  static float EaseOutIn##F(float t, float b, float c, float d) {                                           \
    return ChangeFloat(t, b, c, d, EasePMGUI::EaseOutIn##F);                                                \
  }
  PM_EASE_FAMILY(Quad)
  PM_EASE_FAMILY(Cubic)
  PM_EASE_FAMILY(Quart)
  PM_EASE_FAMILY(Quint)
  PM_EASE_FAMILY(Sine)
  PM_EASE_FAMILY(Expo)
  PM_EASE_FAMILY(Circ)
  PM_EASE_FAMILY(Elastic)
  PM_EASE_FAMILY(Back)
  PM_EASE_FAMILY(Bounce)
#undef PM_EASE_FAMILY
};

}  // namespace PM
