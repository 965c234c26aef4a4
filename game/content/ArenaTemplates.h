#pragma once
// The built-in arenas "Prefabs/Environments/BG_Zuli2_{000|001|300|400|500}":
// the fight instantiates one by its arena number. Each holds, in this order
// (the first child stays when the scenery is hidden):
//  - "Ground", tagged "Ground": a solid box whose top edge (y -105) is the
//    fighters' rest height;
//  - "LeftBoundary" and "RightBoundary" at x -1000 and +1000: the fight
//    reads their x as its bounds;
//  - "Backdrop": the arena's picture far behind the fighters.
// Builders only: nothing is built before a template is instantiated.

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

inline constexpr float kArenaGroundTopY = -105;
inline constexpr float kArenaBoundaryX = 1000;

// The template path of a built-in arena by its number.
std::string ArenaTemplatePath(int environmentID);

// An arena's picture, "Backdrop", as high as the fight's view and far
// behind the fighters, in the given light, under parent (an arena, or the
// fight's own floor layer).
Engine::GameObject* BuildArenaBackdrop(Engine::Transform* parent, Engine::Color tint);

// Registers the built-in arenas and returns their paths.
std::vector<std::string> RegisterArenaTemplates();

}  // namespace Quenthal
