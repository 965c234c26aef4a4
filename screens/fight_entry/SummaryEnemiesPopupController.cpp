#include "screens/fight_entry/SummaryEnemiesPopupController.h"

#include <string>

#include "app/popups/VARNBackButtonManager.h"

namespace Quenthal {

void SummaryEnemiesPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(
      direction,
      [this] {
        // No one-shot flag: no request follows this lock.
        entryLock_ = VARNBackButtonManager::Hold("popup SummaryEnemies: entry animation");
      },
      [this] {
        // Its own lock and the presenting step's, each once.
        entryLock_.Release();
        ReleaseEntranceLocks();
      },
      callback);
}

void SummaryEnemiesPopupController::Setup(PopupLocation location, int32_t arenaLevel, bool reloading) {
  popupLocation = location;
  currentArenaLevel = arenaLevel;
  reload = reloading;
}

}  // namespace Quenthal
