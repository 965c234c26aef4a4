#pragma once
// The card of one active special offer: its background and, for welcome and
// help offers, a hero picture; its title; one to four reward slots; the
// price; a discount badge; the time left; the VIP points of the purchase;
// and a buy button that hands the purchase to the checkout. The card shows
// and forwards; what the offer holds and grants is the shop logic's.
//
// Rules it keeps:
//   - A hero picture is one more slot, always the last.
//   - The time left is redrawn on the shop's once-a-second event, and only
//     when its text changes.
//   - The checkout gets the last slot's quantity of each currency (a second
//     diamond slot replaces the first, never adds to it).
// Main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/analytics/ShopEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopOfferRecords.h"
#include "screens/shop/UIShopCard.h"
#include "screens/shop/UIShopCheckout.h"

namespace Engine {
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class UIVipPointsSource;
class UISpecialOfferRewardSlot;
class UIObjectPositionToTextMesh;

class UIShopItemSpecialOffer final : public UIShopCard {
 public:
  static constexpr const char* RewardSlotTemplate = "Shop/SpecialOfferRewardSlot";

  // The inside background and hero picture of an offer type.
  struct Look {
    const char* background;
    const char* hero;  // null: no hero picture
  };
  static Look LookOf(EnumSpecialOffers type);
  // A currency reward's picture and name key; none for a pack outside the table.
  struct Picture {
    const char* sprite;
    const char* key;
  };
  static std::optional<Picture> CurrencyPicture(EnumCurrencyType currency, std::string_view graphicPackId);
  static std::optional<Picture> ChestPicture(EnumChestType chest);
  // The time-left text; empty below one second (the last-chance text's place).
  static std::string TimeText(int64_t seconds);

  // The layout of a count of slots (1 to 4).
  struct Layout {
    float vipPointsX;
    std::array<float, 4> slotX;
    float titleMaxWidth;
    ::Engine::Vector2 outsideBorder, outsideBackground;
    bool insideBackground;
  };
  static std::optional<Layout> LayoutOf(size_t slots);

  void Setup(int32_t specialOfferType, int32_t specialOfferLocation, int32_t shopItemId, int32_t offerId,
             int32_t availabilityTime, int32_t spenderValue, int32_t spenderTierMin, int32_t spenderTierMax,
             int32_t discount, std::vector<SpecialOfferContentSlot> rewardSlots);
  void TryToBuy();
  void SetAvailabilityTime();
  void SetPrice(const std::string& price);
  void SetDiscount(int32_t discount);
  void SetTitle(const std::string& title);
  void SetItemLength();
  void PrepareSpecialOfferSize();
  // The discount and timer containers' breathing; the template decides whether to start them.
  void LoopedScaleContainerDiscount();
  void LoopedScaleContainerTimer();

  EnumSpecialOffers specialOfferType{};
  SpecialOfferLocation currentSpecialOfferLocation = SpecialOfferLocation::Shop;
  int32_t shopItemId = 0;
  int32_t offerId = 0;
  int32_t discount = 0;
  SpecialOfferEntryValues values;
  std::vector<SpecialOfferContentSlot> contentSlots;
  std::vector<::Engine::Handle<UISpecialOfferRewardSlot>> rewardSlotsController;
  int32_t quantityDiamondsInPack = 0;
  int32_t quantityGoldInPack = 0;
  int32_t quantityRubiesInPack = 0;
  ::Engine::Handle<::Engine::Transform> diamondsAnimationPos, goldAnimationPos, rubiesAnimationPos;
  UIShopCheckout::IconQueue conentTypeIcons;
  std::string textLocalizedAvailableFor;
  std::string currentSpecialOfferTime;

  // ---- set by the template ----
  ::Engine::Handle<::Engine::Transform> rewardSlotsParent;
  ::Engine::Handle<::Engine::SlicedSprite> outsideBorder, outsideBackground;
  ::Engine::Handle<::Engine::Sprite> insideBackground;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelTitle, labelDiscount, labelAvailabilityTime,
      labelPrice, labelVipPoints;
  ::Engine::Handle<::Engine::GameObject> containerDiscount, containerClock, containerVipPoints,
      containerPriceUnavailable, containerTimer;
  ::Engine::Handle<::Engine::UIItem> buttonBuy;
  ::Engine::Handle<UIVipPointsSource> vipPointsSource;
  // Keeps the clock icon beside the time label.
  ::Engine::Handle<UIObjectPositionToTextMesh> clockPlacement;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool on);
  void FillSlot(UISpecialOfferRewardSlot& view, const SpecialOfferContentSlot& slot);
  IAPManager::PriceUpdate priceUpdate_;
  ::Engine::Tween discountBreath_, timerBreath_;
  // The whole second the time text was last built for.
  int64_t lastTimeInSeconds_ = -1;
};

}  // namespace Quenthal
