#pragma once
// The tutorial's highlight as content: the registry on the run-wide
// managers, the touch burst template, and the highlight parts (glow, hand,
// arrow, lock) put on any element a tutorial step points at.

#include "screens/tutorial/UITutorialElementEnums.h"

namespace Engine {
class GameObject;
}

namespace Quenthal {

class UITutorialElement;
class UITutorialElementsManager;

// The highlight pictures: resources/UI/atlases/Tutorial.json.
inline constexpr const char* kTutorialCollection = "Tutorial";
inline constexpr const char* kTutorialTouchEffectTemplate = "Prefabs/Tutorial/TouchEffect";

void RegisterTutorialElementTemplates();
// The registry, on the managers that live for the whole run, before any
// scene makes an element; the one there already when called again.
UITutorialElementsManager* BuildTutorialElementsManager(Engine::GameObject& managers);
// The highlight of an element whose face is width by height, centred on the
// object; the element fills the registry slot of `id` when it wakes.
UITutorialElement* AddTutorialHighlight(Engine::GameObject* element, EnumUITutorialElements id, float width,
                                        float height);

}  // namespace Quenthal
