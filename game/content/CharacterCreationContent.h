#pragma once
// The hero-creation scene's content over its backdrop: the nickname panel
// (titled as the nickname popup, its name field run by the popup's own
// controller) and the Continue button that leads into the hub.

namespace Engine {
class GameObject;
}

namespace Quenthal {

inline constexpr const char* kCharacterCreationScene = "CharacterCreationScene";

// Builds the panel and its controller under the scene's root.
void BuildCharacterCreation(Engine::GameObject& sceneRoot);

}  // namespace Quenthal
