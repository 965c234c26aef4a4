#pragma once
// The realm list's template: the titled panel that rises in, the scrolling
// rows of realms (each its own template), the loading icon, the no-data note
// and the cancel button.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kRealmEntryTemplate = "Realms/RealmEntry";

PopupFrameSpec RealmsPopupFrame();
PopupFinish RealmsScreenParts();
// The row template; RegisterPopupTemplates runs it with the list's.
void RegisterRealmEntryTemplate();

}  // namespace Quenthal
