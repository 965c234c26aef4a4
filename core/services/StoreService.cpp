/*
 * Keeps each currency's balance as decimal text in PlayerPrefs and caches nothing. The getter and
 * setter must build the same key, BalanceKeyPrefix plus the currency id.
 */
#include "core/services/StoreService.h"

#include <vector>

#include "core/ServiceAttributes.h"
#include "core/logging/Log.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/text/NumberParse.h"

namespace VelmoStore {

int64_t StoreService::GetCurrencyCount(const std::string& currencyID) {
  const std::string key = BalanceKeyPrefix + currencyID;
  // A balance never stored reads as 0 silently; text that does not parse also gives 0, but logs an
  // error.
  if (!::Engine::PlayerPrefs::HasKey(key)) return 0;
  const std::string text = ::Engine::PlayerPrefs::GetString(key);
  // 64-bit balances do not fit the preference store's ints, so they are kept as text.
  if (std::optional<int64_t> count = ::Engine::ParseLong(text)) return *count;
  ::Orvandel::Log::Error("Store: the stored balance of " + currencyID + " does not read as a number: " + text);
  return 0;
}

// Replaces the whole balance, without a range check: 250 for "gold" is stored as "250" under
// "VelmoStore_Balance_gold".
void StoreService::SetCurrencyCount(const std::string& currencyID, int64_t count) {
  ::Engine::PlayerPrefs::SetString(BalanceKeyPrefix + currencyID, std::to_string(count));
}

const ::Orvandel::ICurrency* StoreService::GetCurrency(const std::string&) { return nullptr; }

void RegisterStoreServiceTypes() {
  using namespace ::Orvandel;
  TypeRegistry::Register<StoreService>("VelmoStore.StoreService")
      .Base<CoreService>()
      .Implements<IStoreService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{});
}

}  // namespace VelmoStore
