#pragma once
// The templates of the two screens that close a league period. The ended
// league's standings: its panel with the badge and name of the league left,
// the standings list with its covers, the pinned own row, the no-data panel,
// the loading icon and the Next button. The league result: the badge and
// name of the league left and of the new one, the result caption, the rank
// meter's ring and count, the best-position and most-wins boxes with their
// new-best marks, and the tap-to-continue target over the whole screen.
// Pictures are the "League" collection, drawn from resources/Sprites/League.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

PopupFrameSpec LastLeaguePopupFrame();
PopupFinish LastLeagueScreenParts();
PopupFrameSpec ChangeTierPopupFrame();
PopupFinish ChangeTierScreenParts();

}  // namespace Quenthal
