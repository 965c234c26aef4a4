#pragma once
// The rankings screen's template: the panel with the scope pair (global,
// country), the four measure buttons (trophies or power, total or per
// hero), the top button with the board's size, the player's rank, the
// hero-class buttons with their scores or the player's total score, the
// board with the pinned own row and the loading icon, and the close button.
// The choice buttons' looks are the "Rankings" collection, drawn from
// resources/Sprites/League.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

PopupFrameSpec RankingsPopupFrame();
PopupFinish RankingsScreenParts();

}  // namespace Quenthal
