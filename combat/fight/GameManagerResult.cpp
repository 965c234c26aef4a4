// GameManager: the fight's result, once a side has no fighter left.

#include "combat/fight/GameManager.h"

namespace Quenthal {

void GameManager::ShowVicoryDefeatScreen() { ++victoryDefeatScreenCalls; }

}  // namespace Quenthal
