// The scene change's calls to the hub's download and session indicators.

#include <utility>

#include "app/scenes/VARNScenesManager.h"
#include "screens/hub/DownloadIndicatorController.h"
#include "screens/hub/SessionFailedIndicatorController.h"

namespace Quenthal {

void VARNScenesManager::ShowDownloadIndicator() {
  if (DownloadIndicatorController* indicator = downloadIndicatorController.Get()) indicator->ShowIndicator();
}

void VARNScenesManager::UpdateDownloadIndicator(float fraction, int32_t ended, int32_t total) {
  if (DownloadIndicatorController* indicator = downloadIndicatorController.Get())
    indicator->UpdateIndicator(fraction, ended, total);
}

// False means the handle holds no indicator and done was dropped uncalled, so the caller has to
// carry on by itself. True says only that the hide, together with done, was handed to the
// indicator.
bool VARNScenesManager::HideDownloadIndicator(Action done) {
  DownloadIndicatorController* indicator = downloadIndicatorController.Get();
  if (!indicator) return false;
  indicator->HideIndicator(std::move(done));
  return true;
}

// May be called again: SetupSessionEvents takes its handlers off before it adds them, so none is
// doubled.
void VARNScenesManager::SetupSessionFailedIndicator() {
  if (SessionFailedIndicatorController* indicator = SessionFailedIndicator.Get()) indicator->SetupSessionEvents();
}

}  // namespace Quenthal
