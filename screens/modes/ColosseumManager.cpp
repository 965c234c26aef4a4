#include "screens/modes/ColosseumManager.h"

#include "app/save/VARNSaveLoadManager.h"
#include "screens/shop/ShopManager.h"

namespace Quenthal {

int32_t ColosseumManager::freeEntriesLeft() const {
  return VARNSaveLoadManager::Instance().GetIntFromCore(FreeEntriesKey, 0);
}

int32_t ColosseumManager::payEntriesLeft() const {
  return VARNSaveLoadManager::Instance().GetIntFromCore(PayEntriesKey, 0);
}

void ColosseumManager::SetfreeEntriesLeft(int32_t entries) {
  VARNSaveLoadManager::Instance().SetIntFromCore(FreeEntriesKey, entries);
}

int32_t ColosseumManager::maxFreeEntries() const {
  const ShopManager* shop = ShopManager::Instance();
  return shop ? shop->subscriptionFreeEntryColosseum : 0;
}

void ColosseumManager::ReduceEntries() {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  if (const int32_t freeLeft = freeEntriesLeft(); freeLeft >= 1)
    save.SetIntFromCore(FreeEntriesKey, freeLeft - 1);
  else if (const int32_t paidLeft = payEntriesLeft(); paidLeft >= 1)
    save.SetIntFromCore(PayEntriesKey, paidLeft - 1);
}

}  // namespace Quenthal
