#include "combat/fight/GameManager.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/fight/FightPauseBlockers.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace Quenthal {

GameManager::GameManager() = default;

GameManager::~GameManager() = default;

void GameManager::OnDestroy() {
  ReleaseInstance();
}

void GameManager::ClickPause() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups || popups->IsWhileShowing() || popups->IsWhileHiding || popups->IsPaused) return;
  // The tutorial's first fight and a shown mentor have no pause.
  if (FightPauseBlockers::AnyBlocks()) return;
  if (CurrentGameMode != GameMode::MultiPlayerRealTime && (!isGameStarted || isGameFinished)) return;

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
