#pragma once
// The mentor presenter's scene parts under the UI camera of the managers
// object, in front of every popup: the dimmer and its whole-screen tap area,
// the two screen-edge anchors, the figure container, the three speech
// bubbles (normal, video with its clips, confirmation with its buttons and
// five stars), the tap-to-continue label and the skill-point indicator. It
// survives scene loads with the managers. Built after the cinematic bars.
// The bubble art and the clips' frames are registered here as the sprite
// collections "Tutorial/Mentor" and "Tutorial/Clips" (pictures under
// resources/Sprites/Tutorial/).

namespace Engine {
class GameObject;
}

namespace Quenthal {

void BuildMentorContent(Engine::GameObject& managers);

}  // namespace Quenthal
