#pragma once
// The fight's move controls on the UI layer, in the screen's lower left
// where the left thumb rests: the left and right move buttons (two arrows
// on one touch area, a LeftRightButtonsController; the right arrow's own
// area, behind it, only gives scripts a point on that arrow) and, behind
// them over the lower left of the screen, the floating joystick's touch
// area (a ThumbstickController whose ring shows only while pressed). Both
// convert touches through the UI camera. Once the fight's team exists, its
// heroes get both controls.

namespace Engine {
class Transform;
}

namespace Quenthal {

class GameManager;

void BuildFightMoveControls(Engine::Transform& container);
// Gives the team's heroes the controls built in the fight's movement
// container.
void WireFightMoveControls(GameManager& fight);

}  // namespace Quenthal
