#include "screens/modes/SurvivalRankingPopupController.h"

#include "state/SharedManager.h"

namespace Quenthal {

void SurvivalRankingPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  if (direction != EnumTweenDirection::In) {
    Play(direction, {}, {}, callback);
    return;
  }
  Play(
      direction, {},
      [this] {
        if (auto* controller = GetComponent<SurvivalRankingPopupController>())
          requestedRankings.push_back(controller->category);
        SharedManager::EnableUiInput();
        UnlockBackKey();
      },
      callback);
}

void SurvivalRankingPopupController::Setup(const std::string& givenCategory) {
  category = givenCategory;
  RecordSetup({category});
  HookBackButton();
}

}  // namespace Quenthal
