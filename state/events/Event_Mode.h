#pragma once
// The kind of a node of the event map. The reward kinds start at 100, apart
// from the fights.

#include <cstddef>
#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

enum class Event_Mode : int32_t {
  MediumFight = 0,
  BossFight = 1,
  MultiFight = 2,
  SurvivalTower = 3,
  DragonFight = 4,
  EasyFight = 5,
  RewardCrystals = 100,
  RewardEventCurrency = 101,
};
inline constexpr std::size_t kEvent_ModeMembers = 8;

template <>
struct EnumNames<Event_Mode> {
  using M = Event_Mode;
  static constexpr auto entries = SparseEnumTable<M::MediumFight, M::RewardEventCurrency, kEvent_ModeMembers>({
      {M::MediumFight, "MediumFight"},
      {M::BossFight, "BossFight"},
      {M::MultiFight, "MultiFight"},
      {M::SurvivalTower, "SurvivalTower"},
      {M::DragonFight, "DragonFight"},
      {M::EasyFight, "EasyFight"},
      {M::RewardCrystals, "RewardCrystals"},
      {M::RewardEventCurrency, "RewardEventCurrency"},
  });
};

}  // namespace Quenthal
