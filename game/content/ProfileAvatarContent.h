#pragma once
// The avatar picker's template: the titled panel that rises over the dark
// overlay, the scrolling grid of the 63 collection avatars and the 8 simple
// ones, eight to a row in nine rows, the locked-avatar toast and the smiley.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

PopupFrameSpec ProfileAvatarPopupFrame();
PopupFinish ProfileAvatarScreenParts();

}  // namespace Quenthal
