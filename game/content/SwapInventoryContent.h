#pragma once
// The inventory swap popup's template parts inside its titled panel: the
// instruction line, two simple hero selectors (left and right) with the
// picked hero's name, power and class icon above each, the exchange arrows
// between them, the two-tap swap button with its pad, confirmation text and
// pulsing mask, and the enchantment switch. Also the selector's template and
// its slot's. Pictures: the collection "SwapInventory"
// (resources/Sprites/SwapInventory; the slot frame, lock, buttons, class
// icons and diamond reuse pictures named in its atlas).

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kSwapInventoryTemplateName = "VARNPopupSwapCharacterInventory";
inline constexpr const char* kSimpleCharacterSelectorTemplate = "Zuli2/UIPrefabs/Heroes/UISimpleCharacterSelector";
inline constexpr const char* kSimpleCharacterSelectorSlotTemplate =
    "Zuli2/UIPrefabs/Heroes/UISimpleCharacterSelectorSlot";
inline constexpr const char* kSwapInventoryCollection = "SwapInventory";

// Registers the selector's and the slot's templates and returns the frame
// and the finish of the popup.
PopupFrameSpec SwapInventoryPopupFrame();
PopupFinish SwapInventoryScreenParts();

}  // namespace Quenthal
