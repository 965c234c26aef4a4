#include "screens/league/TrophyRoadPopupController.h"

#include "net/server/Client.h"
#include "screens/league/TrophyRoadManager.h"

namespace Quenthal {

void TrophyRoadPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] {
    if (auto* controller = GetComponent<TrophyRoadPopupController>()) controller->InPopupFinished();
    ReleaseBackKeyAndInput();
  });
}

void TrophyRoadPopupController::Setup() {
  ScreenControllerBase::Setup();
  isTweening = true;
  if (TrophyRoadManager* road = TrophyRoadManager::instance()) road->SetSectionsRewardStates();
}

void TrophyRoadPopupController::InPopupFinished() {
  isTweening = false;
  if (TrophyRoadManager* road = TrophyRoadManager::instance()) road->ShowResetTrophiesPopup(true);
  if (listening_) return;
  listening_ = true;
  OPLUX::Client::RewardReceived += ::Engine::Delegate<void()>::Bind(this, &TrophyRoadPopupController::OnNewRewards);
}

void TrophyRoadPopupController::OnNewRewards() {
  if (TrophyRoadManager* road = TrophyRoadManager::instance()) road->ShowResetTrophiesPopup(false);
}

void TrophyRoadPopupController::OnDestroy() {
  OPLUX::Client::RewardReceived -= ::Engine::Delegate<void()>::Bind(this, &TrophyRoadPopupController::OnNewRewards);
}

}  // namespace Quenthal
