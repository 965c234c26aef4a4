#pragma once
// Opening a screen through the popup queue with a back-key level of its
// own, named `holder`, held by the request in place of the queue's: nothing
// closes under the opener until the screen's entrance gives the level back
// as it ends (a dropped request, as it goes). `show` runs the manager's
// opener. Main thread.

#include <functional>
#include <string>

namespace Quenthal {

class VARNPopupManager;

// False when there is no popup manager.
bool QueueHoldingBackKey(const std::string& holder, const std::function<void(VARNPopupManager&)>& show);
// A tap's way: refused (false) while the back key is held, when something
// else is opening, closing or busy.
bool OpenHoldingBackKey(const std::string& holder, const std::function<void(VARNPopupManager&)>& show);
// As QueueHoldingBackKey, with the touch input switched off too until the
// same entrance end (or drop): for screens that switch it back on.
bool QueueHoldingBackKeyAndInputOff(const std::string& holder, const std::function<void(VARNPopupManager&)>& show);

}  // namespace Quenthal
