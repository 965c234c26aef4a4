#pragma once
// Pins its object to an edge or corner of the screen, blended between the
// real screen (lerpValue 0) and a centred, full-height area of the reference
// aspect (lerpValue 1), so UI can sit on wide screens as it does on 4:3.
//
// Rules it keeps:
//   - The camera is anchorCamera, else the main camera, else the first camera
//     that draws the object's layer; the one found is kept in anchorCamera.
//     With none at all the object stays where it is, with a warning.
//   - Only x and y move; the object keeps its world z.
//   - The notch shift is added only when the central game state reports a
//     notched screen.
// Pins at creation; SetPosition may be called again.

#include "app/widgets/EnumAnchor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Camera.h"

namespace Quenthal {

class AnchorLerped final : public Engine::Behaviour {
 public:
  EnumAnchor anchorPoint = EnumAnchor::MiddleCenter;
  Engine::Handle<Engine::Camera> anchorCamera;
  // 0 pins to the real screen, 1 to the reference area; clamped to 0..1.
  float lerpValue = 0;
  Engine::Vector2 defaultScreenResolution{1024, 768};
  // Reference aspect over the camera's aspect, worked out by SetPosition.
  float scalar = 1;
  Engine::Vector2 anchorTranzitionForIphoneX{0, 0};

  void SetPosition();

 protected:
  void Awake() override { SetPosition(); }

 private:
  Engine::Camera* FindCamera();
};

}  // namespace Quenthal
