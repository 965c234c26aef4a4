#include "screens/shop/ShopManager.h"

#include <algorithm>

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
  if (callbackFinish) callbackFinish();
}

}  // namespace Quenthal
