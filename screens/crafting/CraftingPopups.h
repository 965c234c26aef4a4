#pragma once
// The arguments of the crafting popups that take any (their openers are in
// CraftingPopups.cpp).

#include "state/Talisman.h"

namespace Quenthal {

struct TalismanDetailsPopupRequest {
  Talisman talisman;
};

}  // namespace Quenthal
