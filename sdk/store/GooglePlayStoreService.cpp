/*
 * Answers start and stop at once and consumes purchases through the development store.
 */
#include "sdk/store/GooglePlayStoreService.h"

#include "core/logging/Log.h"
#include "sdk/store/Store.h"

namespace QZSDK::NativeStore::Android {

// Runs done before returning, so whatever the callback touches must be ready before this is
// called; the same holds for OnDeinitialize.
void GooglePlayStoreService::OnInitialize(std::function<void(bool)> done) { done(true); }

void GooglePlayStoreService::OnDeinitialize(std::function<void()> done) { done(); }

void GooglePlayStoreService::ConsumeAll() {
  ::Orvandel::Log::Info("GooglePlayStoreService::ConsumeAll");
  // A copy: consuming changes the entries being read.
  const auto stored = PM::PluginManager::Store::StoredPurchases();
  for (const auto& purchase : stored)
    if (!purchase.subscription && !purchase.consumed)
      PM::PluginManager::Store::ConsumePurchase(purchase.productId, purchase.purchaseToken);
}

}  // namespace QZSDK::NativeStore::Android
