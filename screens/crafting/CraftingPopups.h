#pragma once
// The arguments of the crafting popups that take any (their openers are in
// CraftingPopups.cpp).

#include "screens/crafting/Talisman.h"

namespace Quenthal {

struct TalismanDetailsPopupRequest {
  Talisman talisman;
};

}  // namespace Quenthal
