/*
 * Checks the camera, both anchors and their span before its single write, so each early return
 * leaves the camera's size untouched.
 */
#include "screens/hub/CutSceneCameraScaler.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"

namespace Quenthal {

void CutSceneCameraScaler::Start() {
  auto* camera = GetComponent<Engine::Camera>();
  const Engine::GameObject* left = LeftAnchor.Get();
  const Engine::GameObject* right = RightAnchor.Get();
  if (!camera || !left || !right) {
    ::Orvandel::Log::Error("CutSceneCameraScaler: the camera or an anchor is missing; the size stays");
    return;
  }
  const float width = right->GetTransform()->LocalPosition().x - left->GetTransform()->LocalPosition().x;
  // The negated test also turns away a NaN width, which `width <= 0` would let through.
  if (!(width > 0)) {
    // Anchors on one spot or the wrong way round give no span to fit.
    ::Orvandel::Log::Error("CutSceneCameraScaler: the right anchor is not right of the left one; the size stays");
    return;
  }
  // Size 400 over a span of 1000 becomes 370; over 1850 it gives 200, raised to 260. It starts
  // from the current size, so a second run would scale again.
  camera->SetOrthographicSize(std::clamp(camera->OrthographicSize() / (width / ReferenceWidth), MinimumSize,
                                         MaximumSize));
}

}  // namespace Quenthal
