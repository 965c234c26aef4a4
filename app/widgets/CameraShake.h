#pragma once
// A camera shake by rotation and position together. It shakes the camera's
// view (Camera::SetViewShake), not its transform: the UI camera carries the
// popups, which would otherwise shake along with it and look still. At the
// end the camera is put at the pose it rests at (not at the origin: the
// game's cameras stand back from what they draw); the view is steady again
// then and also when the shake is killed early. The sequence is tied to the
// camera, so a shake its starter leaves behind still ends. Main thread.

#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Camera;
}

namespace Quenthal {

struct CameraShakeSpec {
  float rotationTime, rotationStrength;
  int rotationVibrato;
  float rotationRandomness;
  float positionTime, positionStrength;
  int positionVibrato;
  float positionRandomness;
  bool fadeOut;
};

// The rest pose: the camera's local position and z rotation.
struct CameraRestPose {
  Engine::Vector3 position;
  float rotation = 0;
};

// The screens' shake levels: 2, 3 and 4 grow stronger and fade out; any
// other level is a mild shake that does not fade.
CameraShakeSpec CameraShakeOfLevel(int level);

// Starts the shake in game time; the caller may switch it to real time.
Engine::Sequence ShakeCameraThenRest(Engine::Camera& camera, const CameraShakeSpec& spec, CameraRestPose rest);

}  // namespace Quenthal
