#pragma once
// The cinematic bars under the UI camera of the managers object: two black
// bands above and below the screen, hidden at start, behind the popups so the
// mentor's bubble and any popup stay in front. They survive scene loads, so
// the mentor finds them in every scene. Built after the popup managers.

namespace Engine {
class GameObject;
}

namespace Quenthal {

void BuildCinematicViewContent(Engine::GameObject& managers);

}  // namespace Quenthal
