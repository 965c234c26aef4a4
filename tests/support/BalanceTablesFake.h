#pragma once
// Balance rows a test sets by hand, installed for the fixture's lifetime
// (the built-in rows come back when it ends). Every row starts as zeros, so
// a test sets only what it looks at.

#include <array>
#include <memory>

#include "balance/calculator/BalanceTables.h"

namespace Quenthal::Testing {

class BalanceTablesFake final : public IBalanceTables {
 public:
  std::array<std::array<ItemUnlockLevels, 5>, 4> unlockLevels{};  // [slot][rarity - Common]

  ItemUnlockLevels UnlockLevels(EnumItemType type, EnumItemRarity rarity) const override {
    return unlockLevels.at(static_cast<size_t>(type)).at(Row(rarity));
  }

 private:
  // at() throws on a row the formulas should never have asked for.
  static size_t Row(EnumItemRarity rarity) { return static_cast<size_t>(static_cast<int>(rarity) - 1); }
};

// Installs a fake for a scope.
class ScopedBalanceTables {
 public:
  explicit ScopedBalanceTables(std::shared_ptr<const IBalanceTables> tables) { BalanceTables::Set(std::move(tables)); }
  ~ScopedBalanceTables() { BalanceTables::Set(nullptr); }
  ScopedBalanceTables(const ScopedBalanceTables&) = delete;
  ScopedBalanceTables& operator=(const ScopedBalanceTables&) = delete;
};

}  // namespace Quenthal::Testing
