#include "screens/league/RankingsPopupController.h"

namespace Quenthal {

void RankingsPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(direction, {}, UnlockBackKey, callback);
}

}  // namespace Quenthal
