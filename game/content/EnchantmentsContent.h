#pragma once
// The enchanting screen's template parts inside its titled panel: the
// controller and its animation, the item list and the books' table the
// screen and its neighbours reach, and the mini hero selector's row under
// the title, wired to both.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

PopupFinish EnchantmentsScreenParts();

}  // namespace Quenthal
