#include "screens/fight_entry/ArenaMapPopupController.h"

#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

void ArenaMapPopupController::Show() {
  lastPassedLevel = StoryManager::LastPassedLevelMain();
  nextLevel = lastPassedLevel + 1;
  GetGameObject()->SetActive(true);
  isTweening = true;
  entrance_.Kill(false);
  entrance_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::In, [this] { isTweening = false; });
}

}  // namespace Quenthal
