/*
 * Fills a ruby-pack card from its item id and passes a tap on to the checkout. Setup stores the
 * location, id and ruby count that TryToBuy later sends, and draws the rest of the card from the
 * same id. The price is written once during Setup and again whenever priceUpdate_ calls back. No
 * currency changes hands here: UIShopCheckout runs the purchase, and the card adds an analytics
 * click.
 */
#include "screens/shop/UIShopItemRubyPack.h"

#include "balance/utils/VARNExtensions.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/UIShopCheckout.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Maps an id outside 0 to 3 to size 0, so the icon, shine and particle lookups stay within their
// arrays. The title and price still use the raw id.
size_t SizeOf(int32_t id) {
  return id >= 0 && id < static_cast<int32_t>(UIShopItemRubyPack::SizeCount) ? static_cast<size_t>(id) : 0;
}

}  // namespace

::Engine::Color UIShopItemRubyPack::ShineColor(int32_t id) {
  static const ::Engine::Color kShine[SizeCount] = {
      ::Engine::Color::FromBytes(194, 55, 64, 80), ::Engine::Color::FromBytes(210, 7, 33, 80),
      ::Engine::Color::FromBytes(184, 22, 34, 80), ::Engine::Color::FromBytes(244, 62, 64, 80)};
  return kShine[SizeOf(id)];
}

void UIShopItemRubyPack::Setup(SpecialOfferLocation location, int32_t itemId) {
  currentSpecialOfferLocation = location;
  shopItemId = itemId;
  const auto pack = static_cast<EnumRubiesPackTypes>(itemId);
  quantityRubiesInPack = IAPManager::RubiesInPack(pack);
  SetCaption(VARNExtensions::KiloFormat(quantityRubiesInPack));
  if (auto* title = labelTitle.Get()) title->SetText("ID_SHOP_VC_RUBIES_" + std::to_string(itemId));
  const size_t size = SizeOf(itemId);
  // Switches the other sizes off as well, so a card set up again does not keep its former
  // particles.
  for (size_t i = 0; i < SizeCount; ++i) ::Engine::SetActive(containersParticles[i], i == size);
  if (auto* icon = spriteIcon.Get()) icon->SetSprite(IconSprites[size]);
  if (auto* shine = spriteShine.Get()) shine->SetColor(ShineColor(itemId));
  // Set before priceUpdate_ is handed to WritePrice, so the callback is in place for a price that
  // comes later. The callback passes a blank PriceUpdate, which keeps a refresh from handing the
  // card's own one over again.
  priceUpdate_.SetCallback(::Engine::Delegate<void()>([this] {
    IAPManager::PriceUpdate none;
    WritePrice(none);
  }));
  WritePrice(priceUpdate_);
  // The points are worked out from the pack's base cost, not from the formatted store price, so
  // they can be shown while that price is still missing. Without a VipManager the label reads
  // "+0".
  if (auto* label = labelVipPoints.Get()) {
    const VipManager* vip = VipManager::Current();
    const std::string cost = SharedManager::GetBaseCost(std::string(EnumName(pack)));
    label->SetTextDirectly("+" + std::to_string(vip ? vip->GetVipPointsFromPrice(cost) : 0));
  }
}

void UIShopItemRubyPack::WritePrice(IAPManager::PriceUpdate& update) {
  const std::string price = IAPManager::GetFormattedPrice(static_cast<EnumRubiesPackTypes>(shopItemId), update);
  ShowStorePrice(labelPrice.Get(), containerNoPrice.Get(), price);
}

void UIShopItemRubyPack::TryToBuy() {
  if (UIShopCheckout* checkout = UIShopCheckout::Instance())
    checkout->TryToBuyShopItemRubyPack(currentSpecialOfferLocation, shopItemId, quantityRubiesInPack,
                                       rubyIcon ? rubyIcon.Get() : GetTransform(), vipPointsSource.Get());
  // Reports the tap, not a sale: it is sent whatever the checkout does, even when there is none.
  if (ExponeaManager* analytics = ExponeaManager::Instance()) {
    const auto pack = static_cast<EnumRubiesPackTypes>(shopItemId);
    analytics->OnShopItemClicked(std::string(EnumName(pack)), IAPManager::GetPrice(pack), "Real Money",
                                 std::string(EnumName(currentSpecialOfferLocation)));
  }
}

}  // namespace Quenthal
