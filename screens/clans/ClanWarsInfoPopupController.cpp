#include "screens/clans/ClanWarsInfoPopupController.h"

namespace Quenthal {

void ClanWarsInfoPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(direction, {}, [this] { ReleaseEntranceLocksAndInput(); }, callback);
}

void ClanWarsInfoPopupController::Setup(const std::string& shownCategory) {
  category = shownCategory;
  HookBackButton();
}

}  // namespace Quenthal
