#include "screens/clans/ClanPopupController.h"

namespace Quenthal {

void ClanPopupTweens::TweenScreen(EnumTweenDirection direction, Callback callback) {
  Play(
      direction, [this] { clanButtonsLocked = true; }, [this] { clanButtonsLocked = false; }, callback);
}

}  // namespace Quenthal
