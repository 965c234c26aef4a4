#include "combat/fight/GameManager.h"

#include "app/popups/VARNPopupManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {

GameManager::GameManager() { instance_ = this; }

GameManager::~GameManager() {
  if (instance_ == this) instance_ = nullptr;
}

void GameManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void GameManager::ClickPause() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups || popups->IsWhileShowing() || popups->IsWhileHiding || popups->IsPaused) return;
  // The scripted first fight, before the first hero is chosen, has no pause.
  if (auto* tutorial = TutorialManager::Instance();
      tutorial && tutorial->currentTutorialNewCharacters == EnumTutorialNewCharacters::FirstCharacterChose)
    return;
  if (auto* mentor = MentorController::Instance(); mentor && mentor->currentMentorState != EnumMentorState::Hidden)
    return;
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

}  // namespace Quenthal
