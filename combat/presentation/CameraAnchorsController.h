#pragma once
// Two objects placed at the screen's left and right edges under the fight
// camera: the distance between them is the visible width of the view, which
// the follow uses for its boundaries and its zoom. Main thread.

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class CameraAnchorsController : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Transform> LeftAnchor;
  ::Engine::Handle<::Engine::Transform> RightAnchor;

  // The lowest float: not measured yet.
  static constexpr float Unmeasured = std::numeric_limits<float>::lowest();

  // |left anchor's local x| + |right anchor's local x|, measured on the
  // first read and kept (0 while an anchor is missing, measured again on
  // the next read). Setting it replaces the measurement.
  float Width();
  void SetWidth(float value) { width = value; }

  float width = Unmeasured;
};

}  // namespace Quenthal
