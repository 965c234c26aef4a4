#pragma once
// The enchanting screen's mini hero selector as screens embed it: the row
// ("MiniCharacterSelector", its controller and the parent of its slots) and
// one class slot ("MiniCharacterSelector/Button - Class": the plain,
// selected and locked plates, the class icon and the class name above it),
// built hidden so the row's set-up shows each copy. The pictures are the
// collection "MiniCharacterSelector" (resources/Sprites/MiniCharacterSelector;
// the class icons share the fight HUD's class badges).

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class UIMiniCharacterSelectorController;

inline constexpr const char* kMiniCharacterSelectorTemplate = "MiniCharacterSelector";
inline constexpr const char* kMiniCharacterSelectorSlotTemplate = "MiniCharacterSelector/Button - Class";
inline constexpr const char* kMiniCharacterSelectorCollection = "MiniCharacterSelector";

void RegisterMiniCharacterSelectorTemplates();

// A copy of the row under `parent` at `at`.
UIMiniCharacterSelectorController* AttachMiniCharacterSelector(Engine::Transform* parent, Engine::Vector3 at);

}  // namespace Quenthal
