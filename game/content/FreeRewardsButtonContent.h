#pragma once
// The insides of the hub's free-rewards button: its disc and caption plate
// in the plain or yellow look, the sponsor chest (the hub's chest slot, with
// its countdown, open-now and free-reward faces and its own tap area in
// front of the button's) and the champions chest in its point mode (the
// chest, its bar of pills, the open-now face with its collect tap area, and
// the point's flight from the story, PvP or modes button).

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIButtonFreeRewards;

// flightStarts: the parent of the flight's start places, in the hub's
// bottom group; x of the story map, PvP and modes buttons at playRowY.
void BuildFreeRewardsButtonParts(Engine::GameObject* button, float width, float height, UIButtonFreeRewards& looks,
                                 Engine::Transform* flightStarts, float storyX, float pvpX, float modesX,
                                 float playRowY);

}  // namespace Quenthal
