#include "screens/heroes/RealmsPopupController.h"

namespace Quenthal {

void RealmsPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  if (direction == EnumTweenDirection::Out) {
    // An exit runs no end steps of its own, so the hide rides in front of the callback.
    ::Engine::Handle<RealmsPopupController> controller(GetComponent<RealmsPopupController>());
    Play(direction, {}, {}, Callback([controller, callback] {
           if (auto* live = controller.Get()) live->Hide();
           callback.InvokeIfSet();
         }));
    return;
  }
  Play(
      direction, {},
      [this] {
        if (auto* controller = GetComponent<RealmsPopupController>()) controller->FinishSetup();
      },
      callback);
}

}  // namespace Quenthal
