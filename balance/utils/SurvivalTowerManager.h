#pragma once
// The survival tower as the rest of the game reads it: the floor the player
// stands on, kept in the cloud save under "currentFloor" (0 before the first
// climb), its tickets and its daily rewards' mark. The floors, fights and
// rewards come with the tower itself. One per game, found or created
// through Instance. Main thread.

#include <cstdint>
#include <string_view>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemStatEnums.h"

#include "balance/utils/GenericSingleton.h"

namespace Quenthal {

class SurvivalTowerManager final : public GenericSingleton<SurvivalTowerManager> {
 public:
  static constexpr std::string_view FullTypeName = "SurvivalTowerManager";
  static constexpr const char* CurrentFloorKey = "currentFloor";
  static constexpr const char* TicketsKey = "ticketsSurvivalTower";
  static constexpr const char* DailyRewardsReadyKey = "dailyRewardsReadyForCollectSurvivalTower";

  // What a floor makes of its enemies: the attacker classes they are weak
  // against and the extra damage factor those deal.
  struct FloorData {
    std::vector<EnumClass> weaknessAgainstClass;
    float weaknessDmgModifier = 1;
  };

  // A floor's rewards: the enchantment book it pays in, and the gold,
  // diamonds and books of its first clear.
  struct FloorRecord {
    EnchantmentType tomType = EnchantmentType::None;
    int32_t firstGold = 0;
    int32_t firstDiamonds = 0;
    int32_t firstToms = 0;
  };
  // Debt: filled with the tower's own data; empty until then.
  std::vector<FloorRecord> floorsData;

  // The gold a fight on a floor not yet passed pays: the tower's reward at
  // the story's reward level, as the result screen pays it.
  int32_t GetGoldFromCurrentFloorNotPassed() const;

  // Read from the save at every call, so a restored save counts at once.
  int32_t currentFloor() const;
  // The tickets left for tower runs, saved under "ticketsSurvivalTower".
  // Debt: their daily refill and purchase come with the tower itself.
  int32_t tickets() const;
  void SetTickets(int32_t tickets);
  // Tickets a day: the remote amount and the subscription's extra ones.
  int32_t ticketsLimit() const;
  // One ticket spent by a run's start, and saved.
  void ReduceTickets();
  // 1 while the tower's daily rewards wait to be collected, saved under
  // "dailyRewardsReadyForCollectSurvivalTower" (0 while missing). Debt: the
  // rewards that set it come with the tower itself.
  int32_t dailyRewardsReadyForCollect() const;
  // Debt: the floors' records come with the tower itself; every floor has
  // no weakness yet.
  FloorData GetFloorData(int32_t floor) const;
  // The tower's daily reset. Debt: the tower's daily tries come with the
  // tower itself; nothing resets yet.
  void OnDayChange() {}
};

}  // namespace Quenthal
