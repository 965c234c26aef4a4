#include "screens/modes/SurvivalRankingPopupController.h"

namespace Quenthal {

void SurvivalRankingPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(
      direction, {},
      [this] {
        if (auto* controller = GetComponent<SurvivalRankingPopupController>())
          requestedRankings.push_back(controller->category);
        // The levels and the switch its request held: exactly those go back.
        ReleaseEntranceLocks();
      },
      callback);
}

void SurvivalRankingPopupController::Setup(const std::string& givenCategory) {
  category = givenCategory;
  HookBackButton();
}

}  // namespace Quenthal
