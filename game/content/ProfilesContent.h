#pragma once
// The profile slots' template: the titled panel that rises in, the
// scrolling slot rows (each its own template), the loading icon, the no-data
// note and the cancel button.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kProfileEntryTemplate = "Profiles/ProfileEntry";

PopupFrameSpec ProfilesPopupFrame();
PopupFinish ProfilesScreenParts();
// The row template; RegisterPopupTemplates runs it with the slots'.
void RegisterProfileEntryTemplate();

}  // namespace Quenthal
