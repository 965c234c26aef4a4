#include "screens/events/EventInfoPopupController.h"

namespace Quenthal {

void EventInfoPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(direction, {}, [this] { ReleaseEntranceLocksAndInput(); }, callback);
}

void EventInfoPopupController::Setup(const std::string& givenCategory) {
  category = givenCategory;
  HookBackButton();
  auto* popup = GetComponent<PopupController>();
  auto* title = popup ? popup->Title.Get() : nullptr;
  if (title && category == "terms") title->SetText("ID_EVENT_TERMS");
}

}  // namespace Quenthal
