#pragma once
// The card of a diamond pack: a paid pack, the free pack of a rewarded
// video or the double offer's pack. A paid pack buys through the checkout.

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "screens/shop/ShopEnums.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIVipPointsSource;

class UIShopItemDiamondPack final : public UIShopCard {
 public:
  void Setup(SpecialOfferLocation specialOfferLocation, int32_t shopItemId, int32_t quantityDiamondsInPack,
             bool useIncentivePopup, bool isDoubleOffer, int32_t previousQuantity);
  void TryToBuy();
  // The diamonds the card shows: with the VIP bonus, except the free pack's (id below 0).
  static int32_t ShownDiamonds(int32_t shopItemId, int32_t quantity);

  // The double offer's seconds left and its last text; the countdown runs in real time.
  int32_t currentDoubleOfferTimeInSeconds = 0;
  std::string currentDoubleOfferTime;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelDoubleOfferTime;

  SpecialOfferLocation currentSpecialOfferLocation = SpecialOfferLocation::Shop;
  int32_t shopItemId = 0;
  int32_t quantityDiamondsInPack = 0;
  bool useIncentivePopup = false;
  bool isDoubleOffer = false;
  int32_t previousQuantity = 0;
  // Set by the list from the data set's places.
  bool isBestOffer = false;
  bool isMostPopular = false;
  ::Engine::Handle<::Engine::Transform> diamondIcon;
  ::Engine::Handle<UIVipPointsSource> vipPointsSource;

 protected:
  void OnEnable() override;

 private:
  ::Engine::Routine DoubleOfferCountdown();
  ::Engine::RoutineHandle countdown_;
};

}  // namespace Quenthal
