#pragma once
// The trophy road's enumerations; their values are stored and sent as these
// numbers.

#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

enum class TrophyRoadRewardType : int32_t {
  Currency = 0,
  Chest = 1,
  ItemRarity = 2,
  Character = 3,
  Talisman = 4,
  Skin = 5,
  SkillPoint = 6,
  Resources = 7,
  VipPoints = 8,
};

enum class TrophyRoadRewardState : int32_t { NotReached = 0, Reached = 1, Claimed = 2 };

enum class TrophyRoadRank : int32_t {
  None = 0,
  Bronze3 = 1,
  Bronze2 = 2,
  Bronze1 = 3,
  Silver3 = 4,
  Silver2 = 5,
  Silver1 = 6,
  Gold3 = 7,
  Gold2 = 8,
  Gold1 = 9,
  Platinium = 10,
};

// A rank's badge is named after it ("trophyRoadRank" + name).
template <>
struct EnumNames<TrophyRoadRank> {
  using R = TrophyRoadRank;
  static constexpr auto entries = EnumTable<R::Platinium>({
      {R::None, "None"},
      {R::Bronze3, "Bronze3"},
      {R::Bronze2, "Bronze2"},
      {R::Bronze1, "Bronze1"},
      {R::Silver3, "Silver3"},
      {R::Silver2, "Silver2"},
      {R::Silver1, "Silver1"},
      {R::Gold3, "Gold3"},
      {R::Gold2, "Gold2"},
      {R::Gold1, "Gold1"},
      {R::Platinium, "Platinium"},
  });
};

}  // namespace Quenthal
