// GameManager: auto battle, the game speed, the pause and the fight's
// interruptions (the background, a real-time match that does not start, a
// bot's simulated disconnection).

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "combat/fight/FightPauseBlockers.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace Quenthal {

// Debt: the auto-battle buttons come with the fight's controls.
void GameManager::TurnOnAutoBattle() {
  SimulateAI = true;
  VARNSaveLoadManager::Instance().SetBool(AutoBattleToggledKey, true);
}

void GameManager::TurnOffAutoBattle() {
  SimulateAI = false;
  VARNSaveLoadManager::Instance().SetBool(AutoBattleToggledKey, false);
  if (CharacterBase* player = Player.Get()) player->AutoBattleTurnedOff();
}

// ---- the pause ----

void GameManager::ClickPause() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups || popups->IsWhileShowing() || popups->IsWhileHiding || popups->IsPaused) return;
  // The tutorial's first fight and a shown mentor have no pause.
  if (FightPauseBlockers::AnyBlocks()) return;
  if (CurrentGameMode != GameMode::MultiPlayerRealTime && (!isGameStarted || IsGameFinished)) return;

  pauseStartTime = Engine::Time::UnscaledTime();
  isGamePaused = true;
  // The popup may outlive the fight scene's manager: the actions check it.
  Engine::Handle<GameManager> self(this);
  popups->ShowPause(Engine::Delegate<void()>([self] {
                      if (self) self->RestartGame();
                    }),
                    Engine::Delegate<void()>([self] {
                      if (self) self->ExitGame();
                    }),
                    {}, {}, {}, true);
}

void GameManager::RestartGame() {
  isGamePaused = false;
}

void GameManager::ExitGame() {
  isGamePaused = false;
}

// The back key with nothing to go back to pauses the fight.
void VARNBackButtonManager::PauseFight() {
  GameManager* fight = GameManager::Instance();
  if (!fight || fight->IsResultPopupShown) return;
  Engine::GameObject* pause = fight->PauseButton.Get();
  if (pause && pause->ActiveInHierarchy()) fight->ClickPause();
}

}  // namespace Quenthal
