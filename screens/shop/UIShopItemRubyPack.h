#pragma once
// The card of a ruby pack: its size's title, picture and shine, the rubies,
// the store's price (the no-price object until the store sends it) and the
// VIP points the purchase brings. It buys through the checkout. Main thread.

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopEnums.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIVipPointsSource;

class UIShopItemRubyPack final : public UIShopCard {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr size_t SizeCount = 4;
  static constexpr const char* IconSprites[SizeCount] = {"shopRubyPackSmall", "shopRubyPackMedium", "shopRubyPackLarge",
                                                         "shopRubyPackMonstrous"};

  void Setup(SpecialOfferLocation specialOfferLocation, int32_t shopItemId);
  void TryToBuy();
  static ::Engine::Color ShineColor(int32_t shopItemId);

  SpecialOfferLocation currentSpecialOfferLocation = SpecialOfferLocation::Shop;
  int32_t shopItemId = 0;
  int32_t quantityRubiesInPack = 0;

  // ---- set by the template; each may be absent ----
  ::Engine::Handle<::Engine::Transform> rubyIcon;
  ::Engine::Handle<UIVipPointsSource> vipPointsSource;
  ::Engine::Handle<::Engine::Sprite> spriteIcon, spriteShine;
  std::array<::Engine::Handle<::Engine::GameObject>, SizeCount> containersParticles;
  ::Engine::Handle<Label> labelTitle, labelPrice, labelVipPoints;
  ::Engine::Handle<::Engine::GameObject> containerNoPrice;

 private:
  void WritePrice(IAPManager::PriceUpdate& update);
  IAPManager::PriceUpdate priceUpdate_;
};

}  // namespace Quenthal
