#include "screens/hub/MainMenuTweens.h"

#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

MainMenuTweens::MainMenuTweens() = default;

MainMenuTweens::~MainMenuTweens() = default;

void MainMenuTweens::TweenScreen(EnumTweenDirection direction, ::Engine::Delegate<void()> callback) {
  run_.Kill();
  isTweening = true;
  const float seconds = direction == EnumTweenDirection::In ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut;
  // Targeting the animator stops the run, callback and all, when it goes.
  run_ = ::Engine::Tweens::DelayedCall(
             seconds,
             [this, callback] {
               isTweening = false;
               callback.InvokeIfSet();
             },
             true)
             .SetTarget(this);
}

void MainMenuTweens::HideChoseCharacter2(bool /*showCharacter3*/) {}

void MainMenuTweens::HideChoseCharacter3() {}

}  // namespace Quenthal
