#pragma once
// The talisman screens' templates: the talisman button
// ("Zuli2/UIPrefabs/Talismans/UITalismanButton"), the selection screen over
// its woven background with the title banner and the eight buttons in a
// scroll, and the details popup (the talisman's art with its mask and glow,
// skill, description or unlock requirement, level, statistics, price and
// upgrade button, the Necromancy boss marks, the party row and the two
// upgrade dimmers). Pictures: the collection "Talismans"
// (resources/Sprites/Talismans) and the talismans of "Icons".

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kTalismanButtonTemplate = "Zuli2/UIPrefabs/Talismans/UITalismanButton";
inline constexpr const char* kTalismansCollection = "Talismans";

// Registers the button template and returns the selection screen's finish.
PopupFinish TalismansSelectionScreenParts();
PopupFinish TalismanDetailsScreenParts();

}  // namespace Quenthal
