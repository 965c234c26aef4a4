#include "screens/modes/WorldBossCharacterSelectPopupController.h"

namespace Quenthal {

void WorldBossCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, UnlockBackKey);
}

void WorldBossCharacterSelectPopupController::Setup() {
  HookBackButton();
  SetupPartyRow(EnumPartySelectionMode::WorldBoss, GameType::WorldBoss);
}

}  // namespace Quenthal
