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
  ++showCount;
  joinCallback = std::move(successAction);
  isVisible_ = true;
  isAnimating_ = true;
  if (auto* back = VARNBackButtonManager::Instance()) {
    back->Lock(false);
    lockHeld_ = true;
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
                 // The lock taken for the slide is this card's to release.
                 if (auto* back = VARNBackButtonManager::Instance(); back && lockHeld_) back->Unlock();
                 lockHeld_ = false;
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
  if (auto* back = VARNBackButtonManager::Instance(); back && lockHeld_) back->Unlock();
  lockHeld_ = false;
}

void ClanSmallInfoController::Join() { joinCallback.InvokeIfSet(); }

void ClanSmallInfoController::OnDestroy() {
  auto* back = VARNBackButtonManager::Instance();
  if (!back) return;
  if (backAction_) back->RemoveAction(backAction_);
  if (lockHeld_) back->Unlock();
  lockHeld_ = false;
}

}  // namespace Quenthal
