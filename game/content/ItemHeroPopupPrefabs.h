#pragma once
// The templates of the hero's equipment and collection screens: the
// inventory, the item details, the skills, the hero selection, the skins,
// the random-skin purchase, the inventory swap and the avatar picker. Each is
// the shared popup frame with its title and a close button, and the screen's
// controller (and animation class, linked as tweensController) beside the
// PopupController. The random-skin purchase has its buy button; the
// inventory has its item scroll.

namespace Quenthal {

void RegisterItemHeroPopupTemplates();

}  // namespace Quenthal
