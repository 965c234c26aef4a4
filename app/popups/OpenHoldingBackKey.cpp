#include "app/popups/OpenHoldingBackKey.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"

namespace Quenthal {

bool OpenHoldingBackKey(const std::string& holder, const std::function<void(VARNPopupManager&)>& show) {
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

}  // namespace Quenthal
