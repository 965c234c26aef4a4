#pragma once
// Fits a cutscene's camera once, when it starts: the two anchors' local x
// positions give the width the view must span, and the camera on the same
// object is scaled so that 925 units of that width keep its size. Its
// orthographic size becomes size / (width / 925), within 260 to 500; a
// wider span gives a smaller size. Without a camera or an anchor the size is
// left alone, with a log line. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quenthal {

class CutSceneCameraScaler final : public Engine::Behaviour {
 public:
  static constexpr float ReferenceWidth = 925;
  static constexpr float MinimumSize = 260;
  static constexpr float MaximumSize = 500;

  Engine::Handle<Engine::GameObject> LeftAnchor;
  Engine::Handle<Engine::GameObject> RightAnchor;

 protected:
  void Start() override;
};

}  // namespace Quenthal
