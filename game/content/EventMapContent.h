#pragma once
// The heroic challenge's scene "Event" and the templates its bundles name
// (under "Zuli2/Events/"): "EventManager", the event's machinery with its
// menu, map and background holders; "ChunkNodes", one column of the map with
// three node widgets; "BG_E01" to "BG_E03", each event's background in three
// layers of three strips, with its name, tint and sprite collection.

namespace Quenthal {

// The pictures of the map, its nodes and the menu.
inline constexpr const char* kEventMapCollection = "EventMap";
// Event n's own pictures: "EventBG01" ... (its background, decorations and
// "icon-currency").
inline constexpr const char* kEventBackgroundCollectionPrefix = "EventBG";

void RegisterEventMapTemplates();
// The scene "Event": its root is the view controller.
void RegisterEventScene();

}  // namespace Quenthal
