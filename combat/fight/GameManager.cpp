#include "combat/fight/GameManager.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "config/CurrentSource.h"
#include "combat/fight/FightPauseBlockers.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace Quenthal {

// The current fight scene is also the analytics' opponent source, for as
// long as it is the Instance.
GameManager::GameManager() { CurrentSource<IFightOpponent>::Set(*this); }

GameManager::~GameManager() { CurrentSource<IFightOpponent>::Clear(*this); }

void GameManager::OnDestroy() {
  ReleaseInstance();
  CurrentSource<IFightOpponent>::Clear(*this);
}

bool GameManager::OpponentIsBoss() const {
  const CharacterBase* enemy = Enemy.Get();
  const SkeletonController* rig = enemy ? enemy->Skeleton.Get() : nullptr;
  return rig && rig->IsBoss;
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
