#pragma once
// The mythic forge's template parts inside its panel: the bubbling forge
// backdrop, the list of unforged mythic items along the top, the anvil with
// its shadows, strikes and caption on the left, the requirement and price
// views on the right, the forge button with its confirmation pad, the
// resources button and the collected-resources strip, the dimmer and the
// screen mask. Also the bubble template. Pictures: the collection
// "MythicForge" (resources/Sprites/MythicForge).

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kForgeBubbleTemplate = "Zuli2/UIPrefabs/MythicForge/Bubble";
inline constexpr const char* kForgeStrikeTemplate = "Zuli2/UIPrefabs/MythicForge/HammerStrike";
inline constexpr const char* kMythicForgeCollection = "MythicForge";

// Registers the bubble and strike templates and returns the screen's finish.
PopupFinish MythicForgeScreenParts();

}  // namespace Quenthal
