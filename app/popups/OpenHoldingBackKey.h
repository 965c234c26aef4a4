#pragma once
// A tap's way to open a screen through the popup queue: refused while the
// back key is held (something else is opening, closing or busy); otherwise
// the request takes a back-key level of its own, named `holder`, in place
// of the queue's, so nothing closes under the tap until the screen's
// entrance gives the level back as it ends (a dropped request, as it goes).
// `show` runs the manager's opener. False when refused or when there is no
// popup manager. Main thread.

#include <functional>
#include <string>

namespace Quenthal {

class VARNPopupManager;

bool OpenHoldingBackKey(const std::string& holder, const std::function<void(VARNPopupManager&)>& show);

}  // namespace Quenthal
