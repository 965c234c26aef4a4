#include "screens/fight_entry/SummaryEnemiesPopupController.h"

#include <string>

#include "app/popups/VARNBackButtonManager.h"

namespace Quenthal {

void SummaryEnemiesPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  if (direction != EnumTweenDirection::In) {
    Play(direction, {}, {}, callback);
    return;
  }
  Play(
      direction,
      [] {
        if (auto* back = VARNBackButtonManager::Instance()) back->Lock(true);
      },
      [] {
        auto* back = VARNBackButtonManager::Instance();
        for (int i = 0; back && i < 3 && back->isLocked(); ++i) back->Unlock();
      },
      callback);
}

void SummaryEnemiesPopupController::Setup(PopupLocation location, int32_t arenaLevel, bool reloading) {
  popupLocation = location;
  currentArenaLevel = arenaLevel;
  reload = reloading;
  RecordSetup({std::to_string(static_cast<int32_t>(location)), std::to_string(arenaLevel),
               reloading ? "true" : "false"});
}

}  // namespace Quenthal
