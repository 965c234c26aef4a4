/*
 * Gives the popup's tween a step that frees its entrance locks and input, and refreshes the
 * colosseum badge on disable.
 */
#include "screens/modes/ColosseumPopupController.h"

#include "screens/modes/ModesBadgeRefresh.h"

namespace Quenthal {

void ColosseumPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(direction, {}, [this] { ReleaseEntranceLocksAndInput(); }, callback);
}

void ColosseumPopupController::OnDisable() { RefreshModesMapBadge(ModesMapBadge::Colosseum); }

}  // namespace Quenthal
