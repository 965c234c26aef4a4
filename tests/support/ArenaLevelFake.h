#pragma once
// The central game state as the fight's rules read it, reduced to the arena
// level being fought: the current source while it lives.

#include <cstdint>
#include <memory>

#include "balance/utils/CentralState.h"
#include "config/CurrentSource.h"

namespace Quenthal::Testing {

// The arena level being fought, as the game state answers it.
class ArenaLevel final : public ICentralState {
 public:
  explicit ArenaLevel(int32_t level, int32_t tier = 0) : level_(level), tier_(tier) {
    CurrentSource<ICentralState>::Set(*this);
  }
  ~ArenaLevel() override { CurrentSource<ICentralState>::Clear(*this); }
  int32_t CurrentArenaLevel() const override { return level_; }
  int32_t GetCurrentTier() const override { return tier_; }
  float Clan_IncreaseGoldGained() const override { return 1; }
  int32_t GoldInTutorialChests() const override { return 0; }
  float Gold() const override { return 0; }
  int64_t IngotsBalance() const override { return 0; }
  std::shared_ptr<JsonEntity_Item> GetEntityFromInventory(EnumItemRarity, EnumItemType, EnumClass) const override {
    return nullptr;
  }

 private:
  int32_t level_;
  int32_t tier_;
};

}  // namespace Quenthal::Testing
