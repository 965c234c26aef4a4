#pragma once
// The party formation row's modes, for the screens that embed the row and
// say how it should behave.

#include <cstdint>

namespace Quenthal {

// ArrangeOrder shows the party and swaps two heroes; SelectHero picks one
// hero for a single fight.
enum class EnumPartyFormationMode : int32_t { ArrangeOrder = 0, SelectHero = 1 };

// Which screen the row stands on; it decides the heroes listed, the
// preselection and what a tap may do.
enum class EnumPartySelectionMode : int32_t {
  Default = 0,
  Talisman = 1,
  RealtimePvp = 2,
  WorldBoss = 3,
  Survival = 4,
  ClanWars = 5,
  Event = 6,
};

// A member button's state.
enum class EnumPartySlotState : int32_t { Idle = 0, Selected = 1, NotSelected = 2, Swappable = 3, Swapping = 4 };

}  // namespace Quenthal
