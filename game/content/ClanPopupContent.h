#pragma once
// The clan screen's template "VARNPopupClan" on the 1280 x 720 UI view, drawn
// from the "Clans" atlas: the screen's plate with its title, the close
// button "ButtonClose" in the upper right corner, the seven views under
// "Views" (each a plain clan view on its plate until its feature fills it),
// and the two bottom bars, "BottomNoClan" (Join with its join bonus,
// Create, Ranking) and "BottomClan" (Settings, Members, Raids, Ranking,
// Upgrades, Clan wars, the raids and clan-wars buttons with their locked
// twins).

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

PopupFrameSpec ClanPopupFrame();
PopupFinish ClanScreenParts();

}  // namespace Quenthal
