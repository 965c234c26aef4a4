#pragma once
// The fight's camera object, under the fight's root: the camera, its follow,
// the anchors at the screen's edges (the visible width at the default size
// on this device's screen), the keyboard shift and the camera's effects
// (GamePlayCameraManager, with the white full-screen flash in front of the
// fight). The manager moves this very object when it shakes, so the shake
// shows.

namespace Quenthal {

class GameManager;

void BuildFightCamera(GameManager& fight);

}  // namespace Quenthal
