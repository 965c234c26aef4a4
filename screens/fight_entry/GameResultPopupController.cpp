#include "screens/fight_entry/GameResultPopupController.h"

#include <string>

#include "app/popups/VARNBackButtonManager.h"

namespace Quenthal {

void GameResultPopupTweens::TweenPopup(EnumTweenDirection direction) {
  Play(
      direction,
      [this] {
        // The back key completes the entrance instead of closing the screen.
        if (auto* back = VARNBackButtonManager::Instance()) {
          ::Engine::Handle<GameResultPopupTweens> self(this);
          back->forcedAction = ::Engine::Delegate<void()>([self] {
            if (self) self->CompleteRun();
          });
        }
      },
      // The presenting step's lock, which its request held.
      [this] { ReleaseEntranceLocks(); });
}

void GameResultPopupController::Setup(PopupLocation location, bool won, bool cutscene) {
  popupLocation = location;
  isWon = won;
  showCutscene = cutscene;
  if (auto* popup = GetComponent<PopupController>(); popup && popup->Title) popup->Title->SetText(won ? "ID_VICTORY" : "ID_DEFEAT");
  HookBackButton();
}

}  // namespace Quenthal
