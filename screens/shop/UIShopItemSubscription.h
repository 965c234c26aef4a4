#pragma once
// The shop card of one subscription type: its name, a scrolling list of the
// perks it gives, the price per period, a total badge for the currency it
// pays out, the terms and privacy links and the subscribe button. While the
// subscription is active the card shows the active state instead of the
// price and button, and its chest and currency rows count down to the next
// server day. The card rebuilds itself when the shop announces a
// subscription change; the perks themselves are the shop logic's.
//
// Rules it keeps:
//   - Each set-up rebuilds the rows from scratch and starts a new
//     auto-scroll; a user's scroll stops it, and it starts again after two
//     seconds without one.
//   - The perks saved when the player subscribed replace the data set's.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopOfferRecords.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Sprite;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class UISubscriptionRewardSlot;

class UIShopItemSubscription final : public UIShopCard {
 public:
  enum class SubscriptionLocation : int32_t { Shop = 0, NewSpecialOfferPopup = 1 };
  enum class ActivityPeriod : int32_t { Day = 0, Week = 1, Month = 2 };

  static constexpr const char* RowTemplate = "Shop/SubscriptionRewardSlot";
  static constexpr const char* AutoScrollId = "SubAutoScroll";
  // The addresses the links open; settings of the game.
  static inline std::string termsOfServiceUrl = "https://www.quenthal.example/terms";
  static inline std::string privacyPolicyUrl = "https://www.quenthal.example/privacy";

  void Setup(SubscriptionLocation subscriptionLocation, int32_t shopItemId, int32_t offerId,
             ActivityPeriod activityPeriod, std::vector<SubscriptionContentSlot> rewardSlots, bool isSubscribed);
  void RefreshSubscription();
  void TryToBuy();
  void VisitTermsOfService();
  void VisitPrivacyPolicy();
  void SetPrice(const std::string& price);
  void SetTotalBadge(EnumCurrencyType currencyType, int32_t quantity);
  void SetItemLength();
  void SetName(const std::string& title);
  void TryToEnableContentAutoscroll();
  void PrepareAndStartContentAutoscroll();
  void StartAutomaticContentScroll();
  void StopAutomaticContentScroll();
  // The length of one leg of the auto-scroll.
  float AutoScrollLegSeconds() const { return static_cast<float>(rewardSlotsController.size()) * 0.6f; }

  SubscriptionLocation currentSubscriptionLocation = SubscriptionLocation::Shop;
  int32_t shopItemId = 0;
  int32_t offerId = 0;
  ActivityPeriod currentActivityPeriod = ActivityPeriod::Day;
  std::vector<SubscriptionContentSlot> rewardSlots;
  bool isSubscribed = false;
  std::vector<::Engine::Handle<UISubscriptionRewardSlot>> rewardSlotsController;
  float scrollElementsInitialVerticalPosition = -30;
  float scrollElementSeparator = 48;
  float contentScrollTimeNeededForAutoscroll = 2;
  float contentScrollTimeWithoutUserAction = 0;
  bool isContentAutocrollActive = false;

  // ---- set by the template ----
  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;
  ::Engine::Handle<::Engine::Transform> rowsParent;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelName, labelPrice, labelPriceLoading,
      labelActiveState, labelTotalBadge, labelSubscribed, labelAutoRenewal;
  ::Engine::Handle<::Engine::GameObject> containerPriceDetails, containerTotalBadge, mainBackground,
      containerAdditionalInformation;
  ::Engine::Handle<::Engine::Sprite> spriteTotalBadgeIcon;
  ::Engine::Handle<::Engine::UIItem> buttonTerms, buttonPrivacy, buttonSubscribe;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Bind(bool on);
  void OnUserScroll(::Engine::UIScrollArea* area);
  void FillRow(UISubscriptionRewardSlot& row, const SubscriptionContentSlot& perk);
  IAPManager::PriceUpdate priceUpdate_;
  ::Engine::Tween toStart_;
  // Set while the card itself moves the list, so its own moves are no user scroll.
  bool scrollingItself_ = false;
};

}  // namespace Quenthal
