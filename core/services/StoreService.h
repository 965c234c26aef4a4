#pragma once
// The least store service the core starts when the configuration names no
// other: each currency's balance, kept in the device's preference store so
// it outlives the run. It has no catalogue, so it knows no currency's name.
// Main thread.

#include <cstdint>
#include <string>

#include "core/CoreService.h"
#include "core/services/IStoreService.h"

namespace VelmoStore {

class StoreService final : public ::Orvandel::CoreService, public ::Orvandel::IStoreService {
 public:
  static constexpr const char* BalanceKeyPrefix = "VelmoStore_Balance_";

  int64_t GetCurrencyCount(const std::string& currencyID) override;
  void SetCurrencyCount(const std::string& currencyID, int64_t count) override;
  const ::Orvandel::ICurrency* GetCurrency(const std::string& currencyID) override;

 protected:
  void OnInitialize() override {}
  void OnDeinitialize() override {}
};

// Registers the service under the name the core's default names.
void RegisterStoreServiceTypes();

}  // namespace VelmoStore
