#include "screens/shop/UIShopItemDiamondPack.h"

#include "app/popups/VARNPopupManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/shop/DoubleSpecialOfferPopupController.h"
#include "engine/text/StringFormat.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopCheckout.h"
#include "sdk/manager/PluginManager.h"

namespace Quenthal {

void UIShopItemDiamondPack::Setup(SpecialOfferLocation location, int32_t itemId, int32_t quantity, bool incentive,
                                  bool doubleOffer, int32_t previous) {
  currentSpecialOfferLocation = location;
  shopItemId = itemId;
  quantityDiamondsInPack = quantity;
  useIncentivePopup = incentive && PMBindings::PM_RemoteParameters::RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED() &&
                      !::PM::PluginManager::IsInReview();
  isDoubleOffer = doubleOffer;
  previousQuantity = previous;
  SetCaption(::Engine::Format("{0:N0}", ShownDiamonds(itemId, quantity)));
  if (isDoubleOffer) {
    if (countdown_) StopRoutine(countdown_);
    countdown_ = StartRoutine(DoubleOfferCountdown());
  }
}

int32_t UIShopItemDiamondPack::ShownDiamonds(int32_t itemId, int32_t quantity) {
  // The free pack of a video has no VIP bonus.
  return itemId < 0 ? quantity : ShopManager::DiamondsWithVipBonus(quantity);
}

void UIShopItemDiamondPack::OnEnable() {
  currentDoubleOfferTimeInSeconds = PMBindings::PM_RemoteParameters::DOUBLE_OFFER_TIME();
}

::Engine::Routine UIShopItemDiamondPack::DoubleOfferCountdown() {
  while (currentDoubleOfferTimeInSeconds >= 0) {
    std::string text = ChestCountdownText(static_cast<float>(currentDoubleOfferTimeInSeconds));
    if (text != currentDoubleOfferTime) {
      currentDoubleOfferTime = std::move(text);
      if (auto* label = labelDoubleOfferTime.Get()) label->SetTextDirectly(currentDoubleOfferTime);
    }
    co_await ::Engine::WaitForSecondsRealtime{1};
    --currentDoubleOfferTimeInSeconds;
  }
  if (DoubleSpecialOfferPopupController* popup = DoubleSpecialOfferPopupController::Instance())
    popup->InitiateHidePopup();
}

void UIShopItemDiamondPack::TryToBuy() {
  if (useIncentivePopup) {
    if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowShopIncentivePopup(quantityDiamondsInPack);
    return;
  }
  if (UIShopCheckout* checkout = UIShopCheckout::Instance())
    checkout->TryToBuyShopItemDiamondPack(currentSpecialOfferLocation, shopItemId, quantityDiamondsInPack,
                                          diamondIcon ? diamondIcon.Get() : GetTransform(), vipPointsSource.Get());
}

}  // namespace Quenthal
