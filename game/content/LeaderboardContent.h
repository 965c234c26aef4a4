#pragma once
// The leaderboard screen's template: the panel with the world/country and
// top/around-me toggles (each with its two looks), the player's rank, the
// board of shared league rows with the pinned own row and the loading
// icon, and the close button. The toggles' looks are the "Rankings"
// collection, drawn from resources/Sprites/League.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

PopupFrameSpec LeaderboardPopupFrame();
PopupFinish LeaderboardScreenParts();

}  // namespace Quenthal
