#pragma once

#include <cstdint>
#include <string>

#include "core/ICoreService.h"
#include "core/services/StoreEventDelegates.h"

namespace Orvandel {

// A currency of the store.
class ICurrency {
 public:
  virtual ~ICurrency() = default;
  // The text key of the currency's name.
  virtual std::string CurrencyNameLocaleKey() const = 0;
};

// The framework's store service; this system has no implementation yet:
// what the game-server client's betting needs of it, the balance of a
// currency (kept by the store) and its name.
class IStoreService : public virtual ::Orvandel::ICoreService {
 public:
  virtual int64_t GetCurrencyCount(const std::string& currencyID) = 0;
  virtual void SetCurrencyCount(const std::string& currencyID, int64_t count) = 0;
  // None for a currency the store does not know.
  virtual const ICurrency* GetCurrency(const std::string& currencyID) = 0;
};

}  // namespace Orvandel
