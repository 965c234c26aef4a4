/*
 * Turns the screen's aspect into one clamped scale factor and writes it to the object.
 */
#include "app/widgets/AspectScaler.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Screen.h"

namespace Quenthal {

float AspectScaler::ScalarFor(float currentRatio, float baseRatio, float minScalar, float maxScalar) {
  // With the default limits, 1024x768 gives 1.3333 / 1.7778 = 0.75, while 2560x1080 gives about
  // 1.33 and is held at 1.1.
  return Engine::Mathf::Clamp(currentRatio / baseRatio, minScalar, maxScalar);
}

float AspectScaler::ScreenRatio() {
  return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
}

void AspectScaler::ScaleToRatio() {
  currentRatio = ScreenRatio();
  scalar = ScalarFor(currentRatio, baseRatio, minScalar, maxScalar);
  scalarVector.x = scalar;
  scalarVector.y = scalar;
  GetTransform()->SetLocalScale(scalarVector);
}

}  // namespace Quenthal
