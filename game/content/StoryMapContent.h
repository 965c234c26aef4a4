#pragma once
// The story map: the hub's screen object "ArenaMap" with its controls (close,
// map arrows, tier steps, mode toggle, the two story-reset boxes, the map
// chest, the ranking button, the frontier marker, clouds and overlays), and
// the seven map templates "Zuli2/UIPrefabs/ArenaMap/Arenas/Arena Map - 000"
// to "- 006" that the screen loads by path: the training grounds, then the
// six maps of a tier, each a picture with ten button places along its road.
// Pictures are the sprite collection "StoryMap" (resources/Sprites/StoryMap/).

#include <array>

#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

inline constexpr const char* kStoryMapCollection = "StoryMap";
inline constexpr int kStoryMapCount = 7;
inline constexpr int kStoryMapButtons = 10;

// Where map m's level buttons stand, in the map's own units (its centre 0).
std::array<Engine::Vector3, kStoryMapButtons> StoryMapButtonPlaces(int map);

// Registers the seven map templates and the level buttons they are made with.
void RegisterStoryMapTemplates();
// Builds the screen under the hub's root, hidden until the hub shows it.
Engine::GameObject* BuildStoryMapScreen(Engine::Transform& hubRoot);

}  // namespace Quenthal
