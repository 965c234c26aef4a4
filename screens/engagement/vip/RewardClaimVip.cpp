// The reward-claim popup's VIP steps: tomorrow's login bonus and the mini
// badge that plays the tiers the claimed points reached.

#include "app/popups/generic/RewardClaimPopupController.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"

namespace Quenthal {

int32_t RewardClaimPopupController::VipDailyBonusTomorrow() { return VipManager::Instance()->GetDailyBonusTomorrow(); }

bool RewardClaimPopupController::PlayVipBadge() {
  VipManager* vip = VipManager::Instance();
  UIVipProgressMini* badge = UIVipProgressMini::Instance();
  if (vip->queuePointTiersOfAchievedLevels.empty() || !badge) return false;
  // The badge holds the input while it plays; the exit follows its end.
  Engine::Handle<RewardClaimPopupController> self(this);
  badge->AddPoints(vipPointsSource, Engine::Delegate<void()>([self] {
                     if (auto* c = self.Get()) c->StartExit();
                   }));
  return true;
}

}  // namespace Quenthal
