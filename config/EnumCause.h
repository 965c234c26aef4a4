#pragma once
// What a reward or a spending was for, as the analytics events report it.
// Events carry the member's name exactly as spelled here, so never rename one.

#include <array>

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumCause : int {
  boost = 0,
  cardUpgrade = 1,
  create = 2,
  bossFightPaid = 3,
  donate = 4,
  coinPurchase = 5,
  chestPurchase = 6,
  chestSpeedup = 7,
  freeDiamondPack = 8,
  freeReward = 9,
  new_skin = 10,
  new_random_skin = 11,
  add_vip_points = 12,
  survival_paid_entry = 13,
  add_spin_tokens = 14,
};

template <>
struct EnumNames<EnumCause> {
  using C = EnumCause;
  static constexpr auto entries = EnumTable<C::add_spin_tokens>({
      {C::boost, "boost"},
      {C::cardUpgrade, "cardUpgrade"},
      {C::create, "create"},
      {C::bossFightPaid, "bossFightPaid"},
      {C::donate, "donate"},
      {C::coinPurchase, "coinPurchase"},
      {C::chestPurchase, "chestPurchase"},
      {C::chestSpeedup, "chestSpeedup"},
      {C::freeDiamondPack, "freeDiamondPack"},
      {C::freeReward, "freeReward"},
      {C::new_skin, "new_skin"},
      {C::new_random_skin, "new_random_skin"},
      {C::add_vip_points, "add_vip_points"},
      {C::survival_paid_entry, "survival_paid_entry"},
      {C::add_spin_tokens, "add_spin_tokens"},
  });
};

}  // namespace Quenthal
