#include "screens/events/EventMenuScreens.h"

#include "state/SharedManager.h"

namespace Quenthal {

void EventScreenTweens::TweenScreen(EnumTweenDirection direction) {
  Play(
      direction,
      [] {
        LockBackKey();
        SharedManager::DisableUiInput();
      },
      ReleaseBackKeyAndInput);
}

}  // namespace Quenthal
