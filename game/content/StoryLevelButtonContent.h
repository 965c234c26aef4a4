#pragma once
// The story map's level buttons: the normal button and the boss button
// (the tenth of a map), which the maps' controllers copy by path. Each is an
// ArenaMapLevelButton with its tap area, a shadow on the ground and, in the
// part that falls in, the coloured puck (the boss's own picture), the
// special-level icon, the level number, the padlock and three star slots
// (earned and empty), with the landing dust and the unlock stars and flash.
// The pucks and the padlock are the story map's pictures ("StoryMap"); the
// rest are the button's own ("StoryLevelButton").

namespace Quenthal {

inline constexpr const char* kStoryLevelButtonCollection = "StoryLevelButton";
inline constexpr const char* kStoryLevelButtonTemplate = "Zuli2/UIPrefabs/ArenaMap/Buttons/Arena Map Button";
inline constexpr const char* kStoryBossLevelButtonTemplate = "Zuli2/UIPrefabs/ArenaMap/Buttons/Arena Map Button Boss";

void RegisterStoryLevelButtonTemplates();

}  // namespace Quenthal
