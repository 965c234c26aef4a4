#include "screens/shop/UIShopItemSkipTokens.h"

#include "engine/text/StringFormat.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

void UIShopItemSkipTokens::Setup(SpecialOfferLocation location, int32_t itemId, EnumShopLocation shopLocation) {
  currentSpecialOfferLocation = location;
  shopItemId = itemId;
  popupLocation = shopLocation;
  if (const ShopManager* shop = ShopManager::Instance()) {
    quantity = shop->GetSkipTokensInPack(itemId);
    priceVirtualCurrency = shop->GetSkipTokensPackCost(itemId);
  }
  SetCaption(::Engine::Format("{0:N0}", quantity));
}

void UIShopItemSkipTokens::OnPurchaseCompleted() {
  if (SharedManager* wallet = SharedManager::Instance())
    wallet->SetSkipTokens(wallet->SkipTokens() + static_cast<float>(quantity), "Shop", true);
  if (SummaryEnemiesPopupController* summary = SummaryEnemiesPopupController::instance()) summary->PrepareSkipButtons();
}

}  // namespace Quenthal
