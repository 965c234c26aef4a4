#include "screens/modes/SurvivalCharacterSelectPopupController.h"

namespace Quenthal {

void SurvivalCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocks(); });
}

void SurvivalCharacterSelectPopupController::Setup() {
  HookBackButton();
  SetupPartyRow(EnumPartySelectionMode::Survival, GameType::SurvivalTower);
}

}  // namespace Quenthal
