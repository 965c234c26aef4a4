#include "screens/engagement/vip/UIVipProgressMini.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIManager.h"
#include "screens/engagement/vip/VipManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {
bool UiInputEnabled() {
  auto* runtime = Engine::Runtime::Current();
  return runtime && Engine::UIManager::Install(*runtime).InputEnabled();
}
}  // namespace

void UIVipProgressMini::Awake() { ClaimInstance(); }

void UIVipProgressMini::OnDestroy() {
  // Whatever it took stays taken when it dies mid-fill: give it back.
  ReleaseInput();
  ReleaseInstance();
}

void UIVipProgressMini::AddPoints(CurrencySource source, Action onComplete) {
  VipManager* vip = VipManager::Current();
  if (!vip || vip->queuePointTiersOfAchievedLevels.empty()) return;
  actionOnCompleteAddingPoints_ = std::move(onComplete);
  if (UiInputEnabled()) {
    inputDisabled_ = true;
    inputOff_ = SharedManager::HoldUiInputOff("UIVipProgressMini: adding points");
    backKeyLock_ = VARNBackButtonManager::Hold("UIVipProgressMini: adding points");
  }
  currentCurrencySource_ = source;
  isTweening_ = true;
  FillNextTier();
}

void UIVipProgressMini::FillNextTier() {
  // One fill per queued tier; a tier leaves the queue as its fill begins.
  if (VipManager* vip = VipManager::Current(); vip && !vip->queuePointTiersOfAchievedLevels.empty())
    vip->queuePointTiersOfAchievedLevels.pop_front();
  Engine::Tweens::DelayedCall(kFillTime,
                              [this] {
                                VipManager* vip = VipManager::Current();
                                if (vip && !vip->queuePointTiersOfAchievedLevels.empty()) return FillNextTier();
                                ResetData();
                              },
                              true)
      .SetTarget(this);
}

void UIVipProgressMini::ResetData() {
  isTweening_ = false;
  if (VipManager* vip = VipManager::Current()) vip->queuePointTiersOfAchievedLevels.clear();
  // The input and the back key come back once the last bump has settled.
  Engine::Tweens::DelayedCall(kSettleTime, [this] { ReleaseInput(); }, true).SetTarget(this);
  Action done = std::move(actionOnCompleteAddingPoints_);
  actionOnCompleteAddingPoints_ = {};
  done.InvokeIfSet();
}

void UIVipProgressMini::DeactivateComponent() {
  Engine::Tweens::Kill(this);
  isTweening_ = false;
  actionOnCompleteAddingPoints_ = {};
  ReleaseInput();
  GetGameObject()->SetActive(false);
}

void UIVipProgressMini::ReleaseInput() {
  if (!inputDisabled_) return;
  inputDisabled_ = false;
  SharedManager::EnableUiInput();
  inputOff_.Release();
  backKeyLock_.Release();
}

}  // namespace Quenthal
