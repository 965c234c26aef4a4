#include "screens/shop/ShopManager.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "core/logging/Log.h"
#include "screens/shop/IAPManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

float ShopManager::GetShortestTime() const {
  float shortest = NoOfferTime;
  for (const float time : runningOfferTimes) shortest = std::min(shortest, time);
  return shortest;
}

void ShopManager::Init() {
  // Debt: offers, purchase limits and subscriptions come with the shop.
  ::Orvandel::Log::Info("ShopManager: no saved offers or subscriptions to read yet");
}

namespace {

bool PurchasesRestored() {
  const IAPManager* iap = IAPManager::Instance();
  return iap && iap->restorePurchasesSucceeded();
}

}  // namespace

void ShopManager::SetPropertiesFromSubscriptions() {
  if (!PurchasesRestored()) return;
  subscriptionIsInitialized = true;
}

void ShopManager::HandleSubscriptionDayChanged() {
  if (!PurchasesRestored() || !isDayChangedDirtyToSubscription) return;
  isDayChangedDirtyToSubscription = false;
}

void ShopManager::ExecuteSubscriptionRewards(::Engine::Delegate<void()> callbackFinish) {
  if (!listToSave.empty()) {
    std::vector<int32_t> chests;
    chests.reserve(listToSave.size());
    for (const EnumChestType chest : listToSave) chests.push_back(static_cast<int32_t>(chest));
    SharedManager::AddSpecialOfferChest(chests);
    listToSave.clear();
  }
  ShowSubscriptionRewards(std::move(callbackFinish));
}

namespace {

using RewardType = RewardClaimPopupController::RewardType;

// The claim of a wallet currency: every other reward field neutral.
bool ShowCollected(VARNPopupManager& popups, RewardType type, int32_t amount, EnumCurrencyType currency,
                   ::Engine::Delegate<void()> onHidden) {
  const size_t before = popups.Queue().size();
  RewardClaimPopupRequest claim = RewardClaimPopupRequest::Neutral(type, amount);
  claim.rewardCurrencyType = currency;
  popups.ShowRewardClaimPopup(claim, std::move(onHidden));
  return popups.Queue().size() > before;
}

constexpr const char* kSubscriptionSource = "Subscription";

}  // namespace

void ShopManager::ShowSubscriptionRewards(::Engine::Delegate<void()> callbackFinish) {
  const std::vector<int32_t> chests = SharedManager::specialOffertChestSave();
  if (diamondsToCollect <= 0 && goldToCollect <= 0 && chests.empty()) {
    callbackFinish.InvokeIfSet();
    return;
  }
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) {
    ::Orvandel::Log::Warning("ShopManager: no popup manager to show the subscription rewards with; they wait");
    return;
  }
  ::Engine::Handle<ShopManager> self(this);
  // Each popup pays what waits as it closes, then shows the next.
  auto thenNext = [self, callbackFinish](void (*pay)(ShopManager&, SharedManager&)) {
    return ::Engine::Delegate<void()>([self, callbackFinish, pay] {
      ShopManager* shop = self.Get();
      if (!shop) return;
      if (SharedManager* shared = SharedManager::Instance()) pay(*shop, *shared);
      SharedManagerNeighbours::UpdateTopHUD.IfPresent();
      shop->ShowSubscriptionRewards(callbackFinish);
    });
  };
  bool shown = false;
  if (diamondsToCollect > 0) {
    shown = ShowCollected(*popups, RewardType::Diamond, diamondsToCollect, EnumCurrencyType::Diamonds,
                          thenNext([](ShopManager& shop, SharedManager& shared) {
                            shared.SetDiamonds(int64_t{shared.Diamonds()} + std::exchange(shop.diamondsToCollect, 0),
                                               kSubscriptionSource, true);
                          }));
  } else if (goldToCollect > 0) {
    shown = ShowCollected(*popups, RewardType::Gold, goldToCollect, EnumCurrencyType::Gold,
                          thenNext([](ShopManager& shop, SharedManager& shared) {
                            shared.SetGold(shared.Gold() + static_cast<float>(std::exchange(shop.goldToCollect, 0)),
                                           kSubscriptionSource, true);
                          }));
  } else {
    popups->ShowChestOpen(static_cast<EnumChestType>(chests.back()), {}, callbackFinish, true);
    return;
  }
  if (!shown) ::Orvandel::Log::Info("ShopManager: a subscription reward waits for the popup before it");
}

}  // namespace Quenthal
