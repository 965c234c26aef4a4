#pragma once
// The built-in arenas "Prefabs/Environments/BG_Zuli2_{000|001|300|400|500}":
// the fight instantiates one by its arena number. Each holds, in this order
// (the first child stays when the scenery is hidden):
//  - "Ground", tagged "Ground": a solid box whose top edge (y -105) is the
//    fighters' rest height;
//  - "LeftBoundary" and "RightBoundary" at x -1000 and +1000: the fight
//    reads their x as its bounds;
//  - the scenery, all behind the fighters: "Sky" (parallax layer 0, fixed,
//    with the flat sky and the sky's picture), "Layer1" to "Layer3" (walls,
//    hills, mountains, the farther the more they follow the camera),
//    "Clouds" (the drifting container and its clouds), the survival tower's
//    "TowerFloors" (arena 300: floor 0, floor 1, later floors), the floor's
//    picture "GroundSprite", the standing "Elements", and the hidden
//    "BurnedGround" and "Dimmer" with the empty "AdditionalAnimations".
// Each arena carries its EnvironmentController naming all of these. The
// pictures are the "Arenas" collection (resources/Sprites/Arenas/).
// The sumo ring (100, bounds at x -700 and +700) and the world bosses'
// arena (200) are "Prefabs/Environments/Bundles/BG_Zuli2_{100|200}": only a
// downloaded bundle's arena asset names them. "Prefabs/TEST_Platforms" is
// the climbing event's platforms: three solid steps tagged "Ground".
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
inline constexpr float kSumoRingBoundaryX = 700;
inline constexpr const char* kPlatformsTemplatePath = "Prefabs/TEST_Platforms";

// The template path of a built-in arena by its number.
std::string ArenaTemplatePath(int environmentID);
// The template path of an arena that only a bundle names.
std::string BundledArenaTemplatePath(int environmentID);

// An arena's picture, "Backdrop", as high as the fight's view and far
// behind the fighters, in the given light, under parent (an arena, or the
// fight's own floor layer).
Engine::GameObject* BuildArenaBackdrop(Engine::Transform* parent, Engine::Color tint);

// Registers the arenas and the platforms and returns their paths.
std::vector<std::string> RegisterArenaTemplates();

}  // namespace Quenthal
