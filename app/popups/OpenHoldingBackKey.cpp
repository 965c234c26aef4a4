/*
 * Runs an opener while the popup queue holds a back-key level for it, so the request the opener
 * makes carries that level; the variants add a refusal up front or a second lock on input.
 */
#include "app/popups/OpenHoldingBackKey.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/OwnedLock.h"
#include "state/SharedManager.h"

namespace Quenthal {

bool OpenHoldingBackKey(const std::string& holder, const std::function<void(VARNPopupManager&)>& show) {
  // Tested first, since QueueHoldingBackKey takes a level itself.
  return !VARNBackButtonManager::IsLockedNow() && QueueHoldingBackKey(holder, show);
}

bool QueueHoldingBackKey(const std::string& holder, const std::function<void(VARNPopupManager&)>& show) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return false;
  popups->QueueHolding(VARNBackButtonManager::Hold(holder, true), [&] {
    if (show) show(*popups);
  });
  return true;
}

bool QueueHoldingBackKeyAndInputOff(const std::string& holder, const std::function<void(VARNPopupManager&)>& show) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return false;
  ::Engine::LockToken inputOff = SharedManager::HoldUiInputOff(holder);
  // The callbacks refer to locals, inputOff among them, so QueueHolding must run them before it
  // returns.
  popups->QueueHolding(VARNBackButtonManager::Hold(holder, true), [&] {
    popups->QueueHolding(std::move(inputOff), [&] {
      if (show) show(*popups);
    });
  });
  return true;
}

}  // namespace Quenthal
