/*
 * Takes a snapshot of where the fight's player and enemy stand; without a fight, or for a fighter
 * that is absent, the position keeps its initial value.
 */
#include "combat/fighters/FighterSynchronization.h"

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"

namespace Quenthal {

RealTimeInputController::SynchronizationPositions FighterSynchronization::CurrentPositions() {
  RealTimeInputController::SynchronizationPositions positions;
  if (const GameManager* fight = GameManager::Instance()) {
    if (const CharacterBase* player = fight->Player.Get()) positions.player = player->Position2D();
    if (const CharacterBase* enemy = fight->Enemy.Get()) positions.enemy = enemy->Position2D();
  }
  return positions;
}

}  // namespace Quenthal
