#include "screens/fight_entry/GameResultPopupTweens.h"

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

}  // namespace Quenthal
