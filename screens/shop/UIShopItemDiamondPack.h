#pragma once
// The card of a diamond pack: a paid pack, the free pack of a rewarded
// video (id below 0) or the double offer's pack. A paid pack buys through
// the checkout, the free pack through a video or the incentive popup. The
// diamonds shown carry the VIP bonus, rewritten when the VIP level changes;
// the free pack's never. A price the store has not sent yet shows the
// no-price object until the prices arrive. Main thread.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopEnums.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIVipPointsSource;

class UIShopItemDiamondPack final : public UIShopCard {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  // The card's looks by size, in this order: free, small, medium, large,
  // monstrous, infinite, whale, bigger whale.
  static constexpr size_t SizeCount = 8;
  static constexpr const char* IconSprites[SizeCount] = {
      "shopDiamondPackFree",      "shopDiamondPackSmall",    "shopDiamondPackMedium", "shopDiamondPackLarge",
      "shopDiamondPackMonstrous", "shopDiamondPackInfinite", "shopDiamondPackWhale",  "shopDiamondPackBiggerWhale"};
  static constexpr float VideoRecheckSeconds = 1;

  void Setup(SpecialOfferLocation specialOfferLocation, int32_t shopItemId, int32_t quantityDiamondsInPack,
             bool useIncentivePopup, bool isDoubleOffer, int32_t previousQuantity);
  void EnableBestOffer();
  void EnableMostPopular();
  void TryToBuy();
  // The free pack's mask and VIP points by whether a video can be shown now.
  void RefreshVideoVariant();
  // The diamonds the card shows: with the VIP bonus, except the free pack's (id below 0).
  static int32_t ShownDiamonds(int32_t shopItemId, int32_t quantity);
  // The look of a pack id: its place in IconSprites (a double pack looks as its single size).
  static size_t SizeOf(int32_t shopItemId);
  static ::Engine::Color ShineColor(int32_t shopItemId);
  // The free pack's reward for a watched video, from the card or the
  // incentive popup: the day's limit, the report, the VIP points and the
  // diamonds. None of it needs the screen that played the video.
  static void PayFreeVideo(int32_t diamonds);

  // The double offer's seconds left and its last text; the countdown runs in real time.
  int32_t currentDoubleOfferTimeInSeconds = 0;
  std::string currentDoubleOfferTime;

  SpecialOfferLocation currentSpecialOfferLocation = SpecialOfferLocation::Shop;
  int32_t shopItemId = 0;
  int32_t quantityDiamondsInPack = 0;
  bool useIncentivePopup = false;
  bool isDoubleOffer = false;
  int32_t previousQuantity = 0;
  // Set by the list from the data set's places.
  bool isBestOffer = false;
  bool isMostPopular = false;
  bool isVideoAvailable = false;

  // ---- set by the template; each may be absent ----
  ::Engine::Handle<::Engine::Transform> diamondIcon;
  ::Engine::Handle<UIVipPointsSource> vipPointsSource;
  ::Engine::Handle<::Engine::Sprite> spriteIcon, spriteShine;
  std::array<::Engine::Handle<::Engine::GameObject>, SizeCount> containersParticles;
  ::Engine::Handle<Label> labelTitle, labelPrice, labelVipPoints, labelDoubleOfferTime, labelIsNow, labelWas;
  ::Engine::Handle<::Engine::GameObject> containerNoPrice, containerVipPoints, containerVideo, maskVideoUnavailable,
      badgeBestOffer, badgeMostPopular, containerDoubleOffer, containerQuantityDetails;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundIcon, spriteBackgroundFrame, spriteBackgroundBorder;
  ::Engine::Color colorBackgroundIcon = ::Engine::Color::FromBytes(255, 214, 92, 255),
                  colorBackgroundFrame = ::Engine::Color::FromBytes(255, 148, 40, 255),
                  colorBackgroundBorder = ::Engine::Color::FromBytes(122, 38, 10, 255);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void WriteQuantities();
  void WritePrice(IAPManager::PriceUpdate& update);
  void WriteVipPoints();
  void ShowLook();
  void OnVideo(bool watched);
  void OnFreeDiamondsArrived();
  ::Engine::Routine DoubleOfferCountdown();
  ::Engine::RoutineHandle countdown_;
  IAPManager::PriceUpdate priceUpdate_;
  ::Engine::Tween recheck_;
  ::Engine::LockToken backKey_, inputOff_;
};

}  // namespace Quenthal
