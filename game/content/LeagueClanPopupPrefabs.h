#pragma once
// The popup templates of the PvP league, trophy road, rankings and clan
// screens, built with the popup frame builder and registered under
// "Zuli2/UIPrefabs/" + template name. Each carries its screen's controller
// (and animation, linked through the controller's tweensController) beside
// the PopupController on its root.

namespace Quenthal {

void RegisterLeagueClanPopupTemplates();

}  // namespace Quenthal
