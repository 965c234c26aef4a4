#include "screens/heroes/ProfileAvatarPopupController.h"

namespace Quenthal {

void ProfileAvatarPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] {
    if (auto* controller = GetComponent<ProfileAvatarPopupController>()) controller->TweenInFinished();
    UnlockBackKey();
  });
}

}  // namespace Quenthal
