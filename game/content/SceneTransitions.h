#pragma once
// The scene manager on the managers object, with the content its
// transitions drive, in front of every popup under the UI camera: the
// full-screen overlay (black, clear), the two halves of the vertical curtain
// (open, off screen) with the particles of their closing, the side curtains
// in their hidden container, and the loading background (hidden) with its
// pictures and outlined labels.

namespace Engine {
class GameObject;
}

namespace Quenthal {

inline constexpr const char* kScenesAtlas = "Scenes";
inline constexpr const char* kSceneTransitions = "SceneTransitions";

// Needs the UI camera that BuildPopupManagers puts on the managers object.
void BuildSceneTransitions(Engine::GameObject& managers);

}  // namespace Quenthal
