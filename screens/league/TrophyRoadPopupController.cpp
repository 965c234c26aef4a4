#include "screens/league/TrophyRoadPopupController.h"

#include <string>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNPopupManager.h"
#include "core/logging/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "net/server/Client.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "screens/modes/ModesBadgeRefresh.h"

namespace Quenthal {

using Engine::Tweens;

// ---------------------------------------------------------------- animation

void TrophyRoadPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::Out) {
    if (auto* controller = trophyRoadPopupController.Get())
      if (auto* strip = controller->sectionsController.Get()) {
        strip->HideButtonGoToCurrentSection(true);
        strip->HideButtonGoToProfile(true);
      }
    Play(direction, {}, {});
    return;
  }
  Play(direction, {}, [this] { EntranceEnded(); });
}

void TrophyRoadPopupTweens::EntranceEnded() {
  TrophyRoadPopupController* controller = trophyRoadPopupController.Get();
  if (!controller) controller = GetComponent<TrophyRoadPopupController>();
  UITrophyRoadSectionsController* strip = controller ? controller->sectionsController.Get() : nullptr;
  if (strip) strip->FirstSectionVisibilityCheck();
  if (controller) controller->InPopupFinished();
  // A due animation keeps the input off until its end; the strip holds that
  // itself, so the levels the request held go back now either way.
  if (strip && strip->progressWillTween) strip->HoldInputUntilProgressEnds("trophy road: progress animation");
  ReleaseEntranceLocks();
  if (showSeasonEndToast) ShowSeasonEndToast();
}

void TrophyRoadPopupTweens::ShowSeasonEndToast() {
  showSeasonEndToast = false;
  ::Engine::Transform* toast = containerSeasonEndToast.Get();
  toast_.Kill();
  if (!toast) return;
  ::Engine::Vector3 p = toast->LocalPosition();
  p.y = posToastHidden;
  toast->SetLocalPosition(p);
  toast->GetGameObject()->SetActive(true);
  toast_ = Tweens::NewSequence()
               .Insert(ToastDelay, Tweens::LocalMoveY(toast, posToastShown, ToastSlide).SetEase(::Engine::Ease::OutBack))
               .Insert(ToastDelay + ToastSlide + ToastStay,
                       Tweens::LocalMoveY(toast, posToastHidden, ToastSlide).SetEase(::Engine::Ease::OutQuad))
               .SetUpdate(true)
               .SetTarget(toast);
}

void TrophyRoadPopupTweens::ShakeCamera(int32_t shakeLevel) {
  ::Engine::Transform* target = cameraShakeTarget.Get() ? cameraShakeTarget.Get() : GetTransform();
  const float level = static_cast<float>(shakeLevel < 1 ? 1 : shakeLevel);
  shake_.Complete();
  shake_ = Tweens::ShakePosition(target, 0.2f + 0.1f * level, 4 * level, 12).SetUpdate(true).SetTarget(target);
}

void TrophyRoadPopupTweens::OnDestroy() {
  toast_.Kill();
  shake_.Kill(true);
}

// ---------------------------------------------------------------- controller

void TrophyRoadPopupController::SeasonResetWhileOpen() {
  const TrophyRoadPopupTweens* tweens = tweensController.Get();
  // During the entrance or exit the flag waits for the strip's next check.
  if ((tweens && (tweens->popupIsTweening || tweens->isTweening)) || !sectionsController) return;
  sectionsController->InitiateSeasonReset(true);
}

void TrophyRoadPopupController::Setup() {
  ScreenControllerBase::Setup();
  ClaimInstance();
  seasonResetEntry_.emplace(TrophyRoadManager::InitiateSeasonResetOnOpenScreen, [this] { SeasonResetWhileOpen(); });
  if (auto* tweens = tweensController.Get()) tweens->popupIsTweening = true;
  TrophyRoadManager* road = TrophyRoadManager::instance();
  if (road) road->SetSectionsRewardStates();
  if (auto* strip = sectionsController.Get()) strip->InstantiateSections();
  if (road)
    ::Orvandel::Log::Info("Trophy road: opened, " + std::to_string(road->sectionsTrophyRoad.size()) + " sections, " +
                          std::to_string(road->trophiesCollected) + " trophies");
}

void TrophyRoadPopupController::InPopupFinished() {
  if (auto* tweens = tweensController.Get()) tweens->popupIsTweening = false;
  if (TrophyRoadManager* road = TrophyRoadManager::instance()) road->ShowResetTrophiesPopup(true);
  if (!listening_) {
    listening_ = true;
    OPLUX::Client::RewardReceived += ::Engine::Delegate<void(const std::vector<OPLUX::Reward>&)>::Bind(
        this, &TrophyRoadPopupController::OnNewRewards);
  }
  if (auto* strip = sectionsController.Get())
    if (strip->setWithBeforeGamesTrophies) strip->SetProgress(false);
}

void TrophyRoadPopupController::ShowRankingsPopup() {
  if (auto* tweens = tweensController.Get())
    if (tweens->popupIsTweening) return;
  if (OpenHoldingBackKey("Trophy road: to the rankings", [](VARNPopupManager& popups) { popups.ShowRankingsPopup(); }))
    ::Orvandel::Log::Info("Trophy road: rankings");
}

void TrophyRoadPopupController::OnNewRewards(const std::vector<OPLUX::Reward>&) {
  if (TrophyRoadManager* road = TrophyRoadManager::instance()) road->ShowResetTrophiesPopup(false);
}

void TrophyRoadPopupController::OnDisable() { RefreshModesMapBadge(ModesMapBadge::PathOfGods); }

void TrophyRoadPopupController::OnDestroy() {
  OPLUX::Client::RewardReceived -= ::Engine::Delegate<void(const std::vector<OPLUX::Reward>&)>::Bind(
      this, &TrophyRoadPopupController::OnNewRewards);
  seasonResetEntry_.reset();
  ReleaseInstance();
}

}  // namespace Quenthal
