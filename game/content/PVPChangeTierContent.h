#pragma once
// The league result's template: over the woven background, the badge of the
// league left with the ring glow around it and the badge below it for a
// relegation, the three result captions, the rank meter (its ring, the
// position counting up, the size of the group and the league names), the
// best-position and most-wins boxes with their badges, titles, new-best
// marks and sparks, the separator between them, the tap-to-continue label
// and the tap target over the whole screen. The seven tiers' ring colours
// and particle sets and the three result colours are authored here.
// Pictures are the "League" and "PVPChangeTier" collections.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

PopupFrameSpec ChangeTierPopupFrame();
PopupFinish ChangeTierScreenParts();

}  // namespace Quenthal
