#include "screens/shop/UIShopItemSkipTokens.h"

#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {

void UIShopItemSkipTokens::OnPurchaseCompleted() {
  if (SharedManager* wallet = SharedManager::Instance())
    wallet->SetSkipTokens(wallet->SkipTokens() + static_cast<float>(quantity), "Shop", true);
  if (SummaryEnemiesPopupController* summary = SummaryEnemiesPopupController::instance()) summary->PrepareSkipButtons();
}

}  // namespace Quenthal
