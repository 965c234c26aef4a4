#pragma once
// The event offer's card: up to three sub-offers bought one by one, a big
// one in the centre and two small ones at the sides, with the event's
// countdown and the note that buying unlocks a hero class. Each sub-offer
// shows its stylized background from the event's content bundle, its
// content entries, price, VIP points and buy button, or its bought state.
//
// Rules it keeps:
//   - With multiple purchases allowed a sub-offer is always open; otherwise
//     a bought one shows its purchased look in greyscale, without contents
//     or price.
//   - The countdown text is built in one kept buffer, only when the whole
//     second changes.
//   - A missing event bundle leaves the template's pictures.
// Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopOfferRecords.h"
#include "screens/shop/UIShopCard.h"
#include "screens/shop/UIShopCheckout.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class ItemIcon;
class ItemIconResource;
class SpriteGrayscale;
class UIObjectPositionToTextMesh;
class UIVipPointsSource;
class UIShopEventSpecialOffer;
class UIShopEventSpecialSubOffer;

// One content entry of a sub-offer.
class UIShopEventSpecialSubOfferContentSlot final : public ::Engine::Behaviour {
 public:
  void SetShopEventSpecialSubOffer(UIShopEventSpecialSubOffer* subOffer);
  void Setup(const EventSpecialOfferContentSlot& content);
  void RefreshOnVipLevelChange();

  ::Engine::Handle<UIShopEventSpecialSubOffer> subOffer;
  bool isSmallVersion = false;
  EventSpecialOfferContentSlot slotContent;

  // ---- set by the template ----
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelAmount;
  ::Engine::Handle<::Engine::Sprite> spriteContent, spriteResource;
  ::Engine::Handle<ItemIcon> iconItem;
  ::Engine::Handle<ItemIconResource> iconResource;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class UIShopEventSpecialSubOffer final : public ::Engine::Behaviour {
 public:
  enum class SubOfferSlot : int32_t { BigCenter = 0, SmallLeft = 1, SmallRight = 2 };
  static constexpr const char* BigContentTemplate = "Shop/EventSubOfferContentBig";
  static constexpr const char* SmallContentTemplate = "Shop/EventSubOfferContentSmall";
  // The folder the event bundles' picture objects are templates in.
  static constexpr const char* BundledPicturesFolder = "Shop/EventOffers/";

  void Setup(const EventSpecialOfferSubOfferContent& content, bool allowMultiplePurchases);
  void SetBoughtState(bool bought);
  void SetPrice(const std::string& price);
  void TryToBuy();
  // The card's slot id of the checkout: 1 the big centre, 2 the small left, 3 the small right.
  int32_t EventSlotId() const { return static_cast<int32_t>(currentOfferLocation) + 1; }

  SubOfferSlot currentOfferLocation = SubOfferSlot::BigCenter;
  ::Engine::Handle<UIShopEventSpecialOffer> eventSpecialOffer;
  std::vector<::Engine::Handle<UIShopEventSpecialSubOfferContentSlot>> contentSlotsControllers;
  int32_t shopItemId = 0;
  int32_t offerId = 0;
  int32_t availabilityTime = 0, spenderValue = 0, spenderTierMin = 0, spenderTierMax = 0, discount = 0;
  bool isBought = false;
  int32_t quantityDiamondsInPack = 0, quantityGoldInPack = 0, quantityRubiesInPack = 0;
  ::Engine::Handle<::Engine::Transform> diamondsAnimationPos, goldAnimationPos, rubiesAnimationPos;
  UIShopCheckout::IconQueue conentTypeIcons;

  // ---- set by the template ----
  ::Engine::Handle<::Engine::Transform> contentParent;
  ::Engine::Handle<::Engine::Sprite> stylizedBackground;
  ::Engine::Handle<SpriteGrayscale> stylizedBackgroundGrayscale;
  std::array<::Engine::Handle<::Engine::Sprite>, 2> gradientMasks;
  ::Engine::Handle<::Engine::GameObject> containerDimmer, containerPurchased, containerPriceUnavailable,
      containerVipPoints;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelPrice, labelVipPoints;
  ::Engine::Handle<::Engine::UIItem> buttonBuy;
  ::Engine::Handle<UIVipPointsSource> vipPointsSource;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool on);
  void StylizeBackground();
  IAPManager::PriceUpdate priceUpdate_;
};

class UIShopEventSpecialOffer final : public UIShopCard {
 public:
  UIShopEventSpecialOffer() { itemLength = 460; }

  // The hero class a class chest names; none for other chests.
  static std::optional<EnumClass> ClassOfChest(EnumChestType chest);

  void Setup(std::vector<EventSpecialOfferSubOfferContent> subOffersContent);
  void SetAvailabilityTime();

  SpecialOfferLocation currentEventSpecialOfferLocation = SpecialOfferLocation::Shop;
  std::vector<EventSpecialOfferSubOfferContent> subOffersContent;
  bool allowMultiplePurchases = false;
  std::string textLocalizedAvailableFor;
  int64_t lastTimeInSeconds = -1;
  std::string myStringBuilder;

  // ---- set by the template ----
  std::vector<::Engine::Handle<UIShopEventSpecialSubOffer>> subOffers;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelTime;
  ::Engine::Handle<::Engine::GameObject> containerClock, containerTime, containerUnlockCharacter,
      containerUnlockCharacterShop, containerUnlockCharacterPopup;
  ::Engine::Handle<UIObjectPositionToTextMesh> clockPlacement;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
