#pragma once
// The scene manager's own content on the managers object: the loading
// container with the start-up's waiting note (placed in the bottom right
// corner), the four screen anchors of a 16:9 screen, the loading overlay
// (loading text, player id, build label and tip), the download bar and the
// overlay of failed starts.
// Built after the transitions, under the same UI camera, in front of the
// popups.

namespace Engine {
class GameObject;
}

namespace Quenthal {

// Half the width of a 16:9 screen in UI units.
inline constexpr float kUIHalfWidth = 640;

void BuildSceneChangeContent(Engine::GameObject& managers);

}  // namespace Quenthal
