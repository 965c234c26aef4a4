/*
 * Toggles the current fight's auto-battle when the key goes down; without a fight nothing happens.
 */
#include "game/content/AutoBattleKey.h"

#include "combat/fight/GameManager.h"
#include "engine/input/Input.h"

namespace Quenthal {

void AutoBattleKey::Update() {
  if (!Engine::Input::GetKeyDown(Key)) return;
  GameManager* fight = GameManager::Instance();
  if (!fight) return;
  fight->ToggleAutoBattle();
}

}  // namespace Quenthal
