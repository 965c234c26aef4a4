#pragma once
// The story map selector as the screen carries it: a row under the map of
// seven dots (collection "ArenaMapSelector", resources/Sprites/ArenaMapSelector/)
// on the shade of "ArenaMapMotion", the current-map ring, the small frontier
// marker, and the previous and next arrows, which are the screen's own
// map-change buttons.

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class ArenaMapPopupController;
class ArenaMapSelector;

inline constexpr const char* kArenaMapSelectorCollection = "ArenaMapSelector";

// Builds the selector under `parent` and wires it to the screen: the
// screen's mapSelector and its previous and next map buttons.
ArenaMapSelector* BuildArenaMapSelector(ArenaMapPopupController& screen, Engine::Transform& parent);

}  // namespace Quenthal
