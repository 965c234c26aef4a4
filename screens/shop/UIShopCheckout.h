#pragma once
// The one component through which the shop's real-money cards and its
// chest card buy. A store purchase first asks the data service whether the
// cloud save can be written, then goes to the purchase manager, which
// grants and calls OnBuySucces back; that plays what the purchase brought:
// the fly-ins into the top bar, the VIP points, one reward popup per item,
// skin or resource of an offer, and the offer's closing. A chest is paid
// from the wallet and opened at once.
//
// Rules it keeps:
//   - One request at a time; a new one replaces the recorded one. The
//     request names its store product, and only a success for that product
//     is played: any other (a purchase the store completes late) refreshes
//     the top bar and nothing more, and a played request is spent.
//   - From a played success to its completion the touch input is off and
//     the checkout holds one back-key level, both as owned tokens, so a
//     checkout that goes mid-play gives them back. While one of its reward
//     popups shows, the popup's own presentation holds the key instead, so
//     the player can claim it.
//   - A VIP step with no points to play goes straight on.
// Instance is the checkout made last, cleared when it goes. Main thread.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/StdFunction.h"

#include "app/popups/EnumVipCurrencySource.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/EnumChestType.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopEnums.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class ItemIcon;
class ItemIconSkin;
class ItemIconResource;
class UIVipPointsSource;
enum class EnumRewardType : int;

class UIShopCheckout final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<UIShopCheckout> {
 public:
  using Action = ::Engine::Delegate<void()>;

  // One reward of an offer that needs a popup of its own, queued by the
  // offer card (Skin, Item or Resource).
  struct ConentTypeIcon {
    EnumRewardType iconType{};
    ::Engine::Handle<ItemIcon> iconItem;
    ::Engine::Handle<ItemIconSkin> iconSkin;
    ::Engine::Handle<ItemIconResource> iconResource;
    int32_t quantity = 0;
  };
  using IconQueue = std::deque<ConentTypeIcon>;

  // The coins of an offer with diamonds start this long after them.
  static constexpr float CoinsAfterDiamondsSeconds = 0.8f;
  // A shop diamond pack's double pack of the same size.
  static constexpr int32_t DoublePackOffset = 7;
  static constexpr const char* ChestPaymentSource = "_";

  UIShopCheckout();
  ~UIShopCheckout() override;
  static UIShopCheckout* instance() { return Instance(); }
  // Adds a checkout to `object` unless one exists (the offer popups do).
  static UIShopCheckout* EnsureOn(::Engine::GameObject& object);

  void TryToBuyShopItemSpecialOffer(SpecialOfferLocation specialOfferLocation, int32_t shopItemId, int32_t offerId,
                                    int32_t quantityDiamondsInPack, ::Engine::Transform* diamondsAnimationPos,
                                    int32_t quantityGoldInPack, ::Engine::Transform* goldAnimationPos,
                                    int32_t quantityRubiesInPack, ::Engine::Transform* rubiesAnimationPos,
                                    std::shared_ptr<IconQueue> iconRewards, int32_t eventSpecialOfferSlotId,
                                    UIVipPointsSource* vipPointsSource);
  void TryToBuyShopItemDiamondPack(SpecialOfferLocation specialOfferLocation, int32_t shopItemId,
                                   int32_t quantityDiamondsInPack, ::Engine::Transform* diamondsAnimationPos,
                                   UIVipPointsSource* vipPointsSource);
  void TryToBuyShopItemRubyPack(SpecialOfferLocation specialOfferLocation, int32_t shopItemId,
                                int32_t quantityRubiesInPack, ::Engine::Transform* rubyAnimationPos,
                                UIVipPointsSource* vipPointsSource);
  // The caller has made sure the wallet holds the price.
  void TryToBuyShopItemChest(int32_t shopItemId, int32_t priceVirtualCurrency, EnumCurrencyType currencyType);

  // The purchase manager granted `productId`; played only when it is the
  // recorded request's product.
  void OnBuySucces(const std::string& productId);
  // The recorded request's success, whatever product it names.
  void OnBuySucces();

  // The chest type a chest card id opens (ClassWarrior for an unknown id).
  static EnumChestType ChestTypeOfCard(int32_t cardId);

  // --- the request being processed ---
  ShopItemType processedItemType = ShopItemType::None;
  int32_t processedItemId = 0;
  int32_t processedOfferId = 0;
  SpecialOfferLocation specialOfferLocation = SpecialOfferLocation::Shop;
  int32_t quantityDiamondsInPack = 0;
  ::Engine::Handle<::Engine::Transform> diamondsAnimationPos;
  int32_t quantityGoldInPack = 0;
  ::Engine::Handle<::Engine::Transform> goldAnimationPos;
  int32_t quantityRubiesInPack = 0;
  ::Engine::Handle<::Engine::Transform> rubyAnimationPos;
  int32_t quantityToDisplay = 0;
  std::shared_ptr<IconQueue> iconRewards = std::make_shared<IconQueue>();
  int32_t priceVirtualCurrency = 0;
  int32_t eventSpecialOfferSlotId = 0;
  ::Engine::Handle<UIVipPointsSource> vipPointsSource;
  EnumCurrencyType processedCurrencyType = EnumCurrencyType::Gold;
  // The store product of the recorded request; empty once played or for a chest.
  std::string processedProductId;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartStorePurchase(ShopItemType kind, std::string productId);
  void OnCanBeSaved(uint64_t request, bool ok);
  void ProcessShopItemSpecialOffer();
  void ProcessShopItemDiamondPack();
  void ProcessShopItemRubyPack();
  void ProcessShopItemChest();
  void GiveBoughtBenefits();
  ::Engine::Routine CheckForItemOrSkinInSpecialOffer();
  void HandleSpecialItems();
  void HandleSpecialOfferBuySuccess();
  void HandleDiamondPackBuySuccess();
  void HandleRubyPackBuySuccess();
  // The VIP badge plays the purchase's points from the card's marker of
  // `source`, then `then`; with nothing to play `then` runs at once.
  void VipPoints(EnumVipCurrencySource source, std::function<void()> then);
  void SetMarker(EnumVipCurrencySource source);
  void TakeBackKey();
  void ReleaseBackKey() { backKeyLock_.Release(); }
  void ReleaseInput() { inputOff_.Release(); }

  ::Engine::LockToken inputOff_;
  ::Engine::LockToken backKeyLock_;
  ::Engine::RoutineHandle rewards_;
  // Store requests asked so far; only the latest one's save check buys.
  uint64_t storeRequests_ = 0;
  NeighbourEntry<void(const std::string&)> successEntry_{IAPManager::CheckoutBuySuccess,
                                                         [this](const std::string& id) { OnBuySucces(id); }};
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Quenthal
