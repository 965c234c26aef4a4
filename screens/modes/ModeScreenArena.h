#pragma once
// The arena a mode screen stands its boss or hero in: an arena template
// made under the screen's container at a menu's size and place, on the
// screen's layer so the screen's camera draws it, marked as shown in a menu
// (no late-level look, no camera following). Main thread.

#include <string>

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class EnvironmentController;

// Null, with an error line, when the template is missing.
EnvironmentController* MakeMenuArena(const std::string& templatePath, ::Engine::Transform* container,
                                     ::Engine::Vector3 scale, ::Engine::Vector3 position);

}  // namespace Quenthal
