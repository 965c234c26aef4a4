#pragma once
// The template of the first screen that closes a league period, the ended
// league's standings: its panel with the badge and name of the league left,
// the standings list with its covers, the pinned own row, the no-data panel,
// the loading icon and the Next button (the league result that follows is
// game/content/PVPChangeTierContent.h). Pictures are the "League"
// collection, drawn from resources/Sprites/League.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

PopupFrameSpec LastLeaguePopupFrame();
PopupFinish LastLeagueScreenParts();

}  // namespace Quenthal
