#pragma once
// The screen where something the analytics events report happened. Events
// carry the member's name, spelled as the analytics dashboards already
// expect it (misspellings and the lone "_" included), so never rename one.

#include <array>

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumLocation : int {
  boost_popup = 0,
  chest_popup = 1,
  shop_popup = 2,
  trophy_road = 3,
  party_formation = 4,
  charactersSelectior = 5,
  reward_popup = 6,
  free_reward_popup = 7,
  mailbox = 8,
  skins_shop = 9,
  chest_tokens_refill = 10,
  restore = 11,
  challange = 12,
  _ = 13,
};

template <>
struct EnumNames<EnumLocation> {
  using L = EnumLocation;
  static constexpr auto entries = EnumTable<L::_>({
      {L::boost_popup, "boost_popup"},
      {L::chest_popup, "chest_popup"},
      {L::shop_popup, "shop_popup"},
      {L::trophy_road, "trophy_road"},
      {L::party_formation, "party_formation"},
      {L::charactersSelectior, "charactersSelectior"},
      {L::reward_popup, "reward_popup"},
      {L::free_reward_popup, "free_reward_popup"},
      {L::mailbox, "mailbox"},
      {L::skins_shop, "skins_shop"},
      {L::chest_tokens_refill, "chest_tokens_refill"},
      {L::restore, "restore"},
      {L::challange, "challange"},
      {L::_, "_"},
  });
};

}  // namespace Quenthal
