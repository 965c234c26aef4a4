#include "screens/modes/WorldBossCharacterSelectPopupController.h"

namespace Quenthal {

void WorldBossCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocks(); });
}

void WorldBossCharacterSelectPopupController::Setup() {
  HookBackButton();
  SetupPartyRow(EnumPartySelectionMode::WorldBoss, GameType::WorldBoss);
}

}  // namespace Quenthal
