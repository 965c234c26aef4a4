#include "screens/hub/MainMenuTweens.h"

#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

MainMenuTweens::MainMenuTweens() = default;

MainMenuTweens::~MainMenuTweens() = default;

void MainMenuTweens::OnEnable() {}
void MainMenuTweens::OnDisable() {}

void MainMenuTweens::TweenScreen(EnumTweenDirection direction, Callback callback) {
  isTweening = true;
  const float seconds = direction == EnumTweenDirection::In ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut;
  ::Engine::Tweens::DelayedCall(
      seconds,
      [this, callback] {
        isTweening = false;
        callback.InvokeIfSet();
      },
      true)
      .SetTarget(this);
}

void MainMenuTweens::PrepareScreen() {}
void MainMenuTweens::InMainMenu(Callback) {}
void MainMenuTweens::OutMainMenu(Callback) {}
void MainMenuTweens::HideMainMenu() {}
void MainMenuTweens::ShowChoseCharacter2() {}
void MainMenuTweens::ShowChoseCharacter3() {}
void MainMenuTweens::HideChoseCharacter2(bool) {}
void MainMenuTweens::HideChoseCharacter3() {}
void MainMenuTweens::InButtonWheelOfFortune() {}
void MainMenuTweens::InButtonHoliday() {}
void MainMenuTweens::OutButtonWheelOfFortune() {}
void MainMenuTweens::OutButtonHoliday() {}
void MainMenuTweens::ShowDirectDealsToast() {}
void MainMenuTweens::OnDayChange() {}
void MainMenuTweens::EnableParticlesOnPlayers() {}
void MainMenuTweens::DisableParticlesOnPlayers() {}

}  // namespace Quenthal
