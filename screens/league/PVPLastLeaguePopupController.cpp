#include "screens/league/PVPLastLeaguePopupController.h"

namespace Quenthal {

void PVPLastLeaguePopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(
      direction, {},
      [this] {
        if (auto* controller = GetComponent<PVPLastLeaguePopupController>()) controller->UpdateRank();
      },
      callback);
}

}  // namespace Quenthal
