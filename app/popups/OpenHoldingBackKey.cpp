#include "app/popups/OpenHoldingBackKey.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"

namespace Quenthal {

bool OpenHoldingBackKey(const std::string& holder, const std::function<void(VARNPopupManager&)>& show) {
  if (VARNBackButtonManager::IsLockedNow()) return false;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return false;
  popups->QueueHolding(VARNBackButtonManager::Hold(holder, true), [&] {
    if (show) show(*popups);
  });
  return true;
}

}  // namespace Quenthal
