#include "screens/events/EventInfoPopupController.h"

#include "state/SharedManager.h"

namespace Quenthal {

void EventInfoPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  if (direction != EnumTweenDirection::In) {
    Play(direction, {}, {}, callback);
    return;
  }
  Play(
      direction, {},
      [] {
        SharedManager::EnableUiInput();
        UnlockBackKey();
      },
      callback);
}

void EventInfoPopupController::Setup(const std::string& givenCategory) {
  category = givenCategory;
  RecordSetup({category});
  HookBackButton();
  auto* popup = GetComponent<PopupController>();
  auto* title = popup ? popup->Title.Get() : nullptr;
  if (title && category == "terms") title->SetText("ID_EVENT_TERMS");
}

}  // namespace Quenthal
