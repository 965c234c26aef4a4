#include "screens/clans/ClanSmallInfoController.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "engine/tween/Tweens.h"
#include "net/server/Clan.h"

namespace Quenthal {
namespace {
constexpr float kSlideTime = 0.15f;
}  // namespace

void ClanSmallInfoController::Show(std::shared_ptr<OPLUX::Clan> shownClan, bool withJoinButton, Action callback,
                                   Action successAction) {
  if (isAnimating_) return;
  if (isVisible_) {
    joinCallback = std::move(successAction);
    return;
  }
  joinCallback = std::move(successAction);
  isVisible_ = true;
  isAnimating_ = true;
  slideLock_ = VARNBackButtonManager::Hold("ClanSmallInfo: slide");
  if (auto* back = VARNBackButtonManager::Instance()) {
    if (!backAction_) backAction_ = Action::Bind(this, &ClanSmallInfoController::Hide);
    back->AddBackAction(backAction_);
  }
  clan = std::move(shownClan);
  joinButton = withJoinButton;
  if (auto* join = joinButtonObject.Get()) join->SetActive(withJoinButton);
  slide_ = ::Engine::Tweens::DelayedCall(
               kSlideTime,
               [this, callback] {
                 isAnimating_ = false;
                 slideLock_.Release();
                 callback.InvokeIfSet();
               },
               true)
               .SetTarget(this);
}

void ClanSmallInfoController::Hide() {
  slide_.Kill();
  // Closed by other means than the back key, its back action goes too.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
  isVisible_ = false;
  isAnimating_ = false;
  slideLock_.Release();
}

void ClanSmallInfoController::Join() { joinCallback.InvokeIfSet(); }

void ClanSmallInfoController::OnDestroy() {
  slideLock_.Release();
  auto* back = VARNBackButtonManager::Instance();
  if (back && backAction_) back->RemoveAction(backAction_);
}

}  // namespace Quenthal
