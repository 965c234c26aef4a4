#include "screens/events/EventMenuScreens.h"

#include "state/SharedManager.h"

namespace Quenthal {

void EventScreenTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction != EnumTweenDirection::In) {
    Play(direction, {}, {});
    return;
  }
  Play(
      direction,
      [] {
        LockBackKey();
        SharedManager::DisableUiInput();
      },
      [] {
        UnlockBackKey();
        SharedManager::EnableUiInput();
      });
}

}  // namespace Quenthal
