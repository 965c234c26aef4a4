/*
 * Picks one of two content objects at start; either flag alone is enough for SafeContent, and
 * NotSafeContent gets the opposite state.
 */
#include "app/popups/generic/RateMePopupController.h"

#include "config/PM_RemoteParameters.h"
#include "sdk/manager/PluginManager.h"

namespace Quenthal {

void RateMePopupController::Start() {
  const bool safe = PMBindings::PM_RemoteParameters::SAFE_RATE_ME_POPUP() || PM::PluginManager::IsInReview();
  if (auto* content = SafeContent.Get()) content->SetActive(safe);
  if (auto* content = NotSafeContent.Get()) content->SetActive(!safe);
}

}  // namespace Quenthal
