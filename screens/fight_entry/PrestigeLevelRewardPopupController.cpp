#include "screens/fight_entry/PrestigeLevelRewardPopupController.h"

#include "app/popups/VARNPopupManager.h"

namespace Quenthal {

void PrestigeLevelRewardPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(direction, {}, ReleaseBackKeyAndInput, callback);
}

void PrestigeLevelRewardPopupController::Setup(const std::string& givenCategory, int32_t givenValue) {
  category = givenCategory;
  value = givenValue;
  HookBackButton();
  auto* popup = GetComponent<PopupController>();
  if (!popup) return;
  if (auto* title = popup->Title.Get()) title->SetText("ID_PRESTIGE_LEVEL");
  auto* body = popup->Body.Get();
  if (!body) return;
  const std::string rewardLine = VARNPopupManager::Localized("ID_PRESTIGE_LEVEL_REWARD");
  if (category == "reward") {
    body->SetTextDirectly(rewardLine + " " + std::to_string(value));
  } else if (category == "hard_mode") {
    const std::string message = VARNPopupManager::Localized("ID_PRESTIGE_LEVEL_RESET_2");
    body->SetTextDirectly(value >= 1 ? rewardLine + " " + std::to_string(value) + "\n" + message : message);
  }
}

}  // namespace Quenthal
