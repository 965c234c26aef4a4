// GameManager: the rewards of a won fight.

#include "combat/fight/GameManager.h"

namespace Quenthal {

// Debt: the rewards come with the fight's result; for now nothing is paid.
void GameManager::GiveRewards(EnumGameplayMode /*gameplayMode*/) {}
void GameManager::GiveRewards(GameType /*gameType*/) {}

}  // namespace Quenthal
