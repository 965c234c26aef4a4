#include "combat/presentation/CameraPositionController.h"

namespace Quenthal {

void CameraPositionController::HideKeyboard() {
  IsShown = false;
  KeyboardHidden.Raise();
}

}  // namespace Quenthal
