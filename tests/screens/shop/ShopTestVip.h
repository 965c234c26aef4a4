#pragma once
// A VIP level for the shop's tests: the bonuses it lists, by kind, as the
// current VIP source while it lives.

#include <map>
#include <optional>

#include "balance/calculator/RewardBonuses.h"
#include "config/CurrentSource.h"

namespace Quenthal::Testing {

class ShopTestVip final : public GMCalculator::IVipBonuses {
 public:
  explicit ShopTestVip(std::map<BonusType, float> bonuses) : bonuses_(std::move(bonuses)) {
    CurrentSource<GMCalculator::IVipBonuses>::Set(*this);
  }
  ~ShopTestVip() override { CurrentSource<GMCalculator::IVipBonuses>::Clear(*this); }
  std::optional<float> VipBonus(BonusType bonus) const override {
    const auto it = bonuses_.find(bonus);
    return it == bonuses_.end() ? std::nullopt : std::optional<float>(it->second);
  }

 private:
  std::map<BonusType, float> bonuses_;
};

}  // namespace Quenthal::Testing
