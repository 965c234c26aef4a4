/*
 * Passes the shared currency straight through to the save manager's core values, reading 0 while
 * none is stored.
 */
#include "config/analytics/Event_Manager.h"

#include "app/save/VARNSaveLoadManager.h"

namespace Quenthal {

int64_t Event_Manager::sharedCurrency() {
  return VARNSaveLoadManager::Instance().GetLongFromCore(SharedCurrencyKey, 0);
}

void Event_Manager::SetsharedCurrency(int64_t value) {
  VARNSaveLoadManager::Instance().SetLongFromCore(SharedCurrencyKey, value);
}

}  // namespace Quenthal
