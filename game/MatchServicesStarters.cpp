#include "combat/match/StarterNeighbours.h"
#include "game/FightServices.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "screens/modes/SurvivalTowerGameplayManager.h"

namespace Quenthal {

// The number of opponents a survival-tower or colosseum run is given, as
// the modes count them (a big event brings its own).
void RegisterMatchStarterServices() {
  static NeighbourEntry<int32_t()> tower{StarterNeighbours::SurvivalTowerMaxAmountOfEnemies,
                                         [] { return SurvivalTowerGameplayManager::SurvivalTowerMaxAmountOfEnemies(); }};
  static NeighbourEntry<int32_t()> colosseum{StarterNeighbours::CompetitiveMaxAmountOfEnemies,
                                             [] { return CompetitiveGameplayManager::CompetitiveMaxAmountOfEnemies(); }};
}

}  // namespace Quenthal
