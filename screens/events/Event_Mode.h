#pragma once
// The kind of a node of the event map. The reward kinds start at 100, apart
// from the fights.

#include <cstdint>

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

}  // namespace Quenthal
