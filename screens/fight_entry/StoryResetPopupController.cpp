#include "screens/fight_entry/StoryResetPopupController.h"

namespace Quenthal {

void StoryResetPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(
      direction, {},
      [this] {
        FinishControllerSetup();
        ReleaseBackKeyAndInput();
      },
      callback);
}

void StoryResetPopupController::Setup(const std::string& givenCategory) {
  category = givenCategory;
  HookBackButton();
  auto* popup = GetComponent<PopupController>();
  auto* title = popup ? popup->Title.Get() : nullptr;
  if (!title) return;
  if (category == "reset" || category == "small_reset") title->SetText("ID_STORY_RESET");
  else if (category == "info" || category == "small_info") title->SetText("ID_STORY_RESET_INFO");
}

}  // namespace Quenthal
