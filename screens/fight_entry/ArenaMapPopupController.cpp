#include "screens/fight_entry/ArenaMapPopupController.h"

#include <utility>

#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

void ArenaMapPopupController::Show() { Show({}); }

void ArenaMapPopupController::Show(::Engine::LockToken entranceLock) {
  // A second show replaces the first entrance: its level goes back now.
  entranceLock_ = std::move(entranceLock);
  lastPassedLevel = StoryManager::LastPassedLevelMain();
  nextLevel = lastPassedLevel + 1;
  GetGameObject()->SetActive(true);
  isTweening = true;
  entrance_.Kill(false);
  entrance_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::In, [this] {
    isTweening = false;
    entranceLock_.Release();
  });
}

}  // namespace Quenthal
