#pragma once
// The big events' bonus prices. Only the price look-up exists so far: the
// hero carousel charges the Shinobi bonus for heroes bought with the shared
// event currency. Debt: the bonus settings come from the events' data set
// once the events screens arrive; until then the shipped prices below hold.
// Main thread.

#include <array>
#include <cstdint>

#include "combat/records/EnumEventBonus.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class Event_BonusesManager {
 public:
  // One price per bonus, in Enum_Bonus order.
  static constexpr std::array<int64_t, 9> DefaultCosts{50, 50, 50, 100, 100, 150, 150, 200, 1500};

  // The bonus's price; 0 for a value outside the enumeration.
  static int64_t GetCost(Enum_Bonus bonus);
  static void SetCost(Enum_Bonus bonus, int64_t cost);

 private:
  static inline std::array<int64_t, 9> costs_ = DefaultCosts;
  static inline ::Engine::RunWide runWide_{costs_};
};

}  // namespace Quenthal
