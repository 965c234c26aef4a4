#pragma once
// The shop screen's template parts: the dimmer it fades in over another
// screen, the close button at the top right under the bar's row, and the
// list's frame with its title, the refresh button of the direct deals and
// the scroll-position indicator under the list. Pictures: the collection
// "Shop" (resources/Sprites/Shop).

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kShopCollection = "Shop";

// The shop's frame (its popup panel is not drawn) and its finish.
PopupFrameSpec ShopScreenFrame();
PopupFinish ShopScreenParts();

}  // namespace Quenthal
