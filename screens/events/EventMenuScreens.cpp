#include "screens/events/EventMenuScreens.h"

#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "core/logging/Log.h"
#include "state/SharedManager.h"

namespace Quenthal {

void EventScreenTweens::TweenScreen(EnumTweenDirection direction) {
  Play(
      direction,
      [this] {
        entryLock_ = VARNBackButtonManager::Hold("event screen: entrance");
        entryInputOff_ = SharedManager::HoldUiInputOff("event screen: entrance");
      },
      [this] {
        SharedManager::EnableUiInput();
        entryInputOff_.Release();
        entryLock_.Release();
      });
}

void EventCharacterSelectPopupController::Setup() {
  HookBackButton();
  SetupPartyRow(EnumPartySelectionMode::Event, GameType::Count);
}

}  // namespace Quenthal
