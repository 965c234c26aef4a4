#pragma once
// The templates of the chest and shop screens: the chest odds, the chest
// opening, the free rewards, the shop, the special offer, the double-diamonds
// offer and the free-diamonds incentive. Each is the shared popup frame with
// its title and a close button, and the screen's controller (and animation
// class, linked as tweensController) beside the PopupController.

namespace Quenthal {

void RegisterChestShopPopupTemplates();

}  // namespace Quenthal
