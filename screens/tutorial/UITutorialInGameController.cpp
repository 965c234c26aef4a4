#include "screens/tutorial/UITutorialInGameController.h"

namespace Quenthal {

void UITutorialInGameController::EnableButtonNextStep() {
  if (auto* button = buttonNextStep.Get()) button->SetActive(true);
}

bool UITutorialInGameController::IsButtonNextStepEnabled() const {
  const auto* button = buttonNextStep.Get();
  return button && button->ActiveSelf();
}

}  // namespace Quenthal
