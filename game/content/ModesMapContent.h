#pragma once
// The modes map as content: the hero valley's map with its seven buildings
// (each a tap target named after the map's button field, under
// "ContainerArenaMap"), the ribbons, locks, badges and house animations,
// the lava glow, the cover and logo of the cross-fade, the close button and
// the narrow screens' scroll. Pictures: resources/UI/atlases/ModesMap.json.

namespace Engine {
class Transform;
}

namespace Quenthal {

class ModesMapPopupController;

inline constexpr const char* kModesMapCollection = "ModesMap";

// The map under `parent`, hidden and fitted to the screen.
ModesMapPopupController* BuildModesMap(Engine::Transform& parent);

}  // namespace Quenthal
