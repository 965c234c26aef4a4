#pragma once
// The templates of the crafting and daily-engagement screens: the potion
// cauldron, the collected potions, the enchanting screen, the mythic forge,
// the talisman selection and details, the missions, the VIP benefits and the
// wheel of fortune. Each is the shared popup frame with its title and a close
// button, and the screen's controller (and animation class, linked as
// tweensController) beside the PopupController.

namespace Quenthal {

void RegisterCraftingEngagementPopupTemplates();

}  // namespace Quenthal
