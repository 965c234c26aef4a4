/*
 * Moves a screen's panel, its optional close button and its background between a waiting pose and
 * a shown pose. PrepareScreen sets the waiting pose and TweenScreen animates to either end. The
 * entrance takes the back key and the input for itself and returns them when its run completes;
 * the exit takes neither and passes control on through `done`. The currency counter is moved as
 * the entrance starts and put back as the exit ends.
 */
#include "screens/events/EventMenuScreens.h"

#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "screens/events/Event_MenuManager.h"
#include "screens/league/PanelPartTweens.h"
#include "state/SharedManager.h"

namespace Quenthal {

// By default the panel waits at height 520 and scale 0.9. One that grows in place already stands
// at its shown height, at scale 0, so its entrance changes the scale alone.
void EventScreenTweens::PrepareScreen() {
  if (::Engine::Transform* panel = container.Get()) {
    panel->GetGameObject()->SetActive(false);
    ::Engine::SetLocalY(panel, growsInPlace ? ePosContainer : sPosContainer);
    panel->SetLocalScale(growsInPlace ? ::Engine::Vector3{0, 0, 1} : ::Engine::Vector3{hiddenScale, hiddenScale, 1});
  }
  if (::Engine::Transform* close = buttonClose.Get()) {
    close->GetGameObject()->SetActive(false);
    ::Engine::SetLocalY(close, sPosButtonClose);
    close->SetLocalScale({0.8f, 0.8f, 1});
  }
}

// The two calls are a pair: entering stores where the counter stood, leaving puts it back there. A
// screen opened while the counter was already in front therefore leaves it in front.
void EventScreenTweens::MoveCounter(bool entering) {
  if (counterPlace == CounterPlace::Untouched) return;
  Event_MenuManager* menu = Event_MenuManager::Instance();
  if (!menu) return;
  if (entering) {
    // Read before the counter is moved, or the screen's own choice would be restored on exit.
    isFrontPosition = menu->IsFrontCurrencyPosition();
    menu->SetCurrencyPosition(counterPlace == CounterPlace::Front);
  } else {
    menu->SetCurrencyPosition(isFrontPosition);
  }
}

void EventScreenTweens::TweenScreen(EnumTweenDirection direction, Callback done) {
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  if (in) {
    entryLock_ = VARNBackButtonManager::Hold("event screen: entrance");
    entryInputOff_ = SharedManager::HoldUiInputOff("event screen: entrance");
    MoveCounter(true);
  }
  ::Engine::Transform* panel = container.Get();
  ::Engine::Transform* close = buttonClose.Get();
  // PrepareScreen left both parts inactive, so they are switched on before the motion starts.
  if (in && panel) panel->GetGameObject()->SetActive(true);
  if (in && close) close->GetGameObject()->SetActive(true);
  const float time = in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut;
  const ::Engine::Ease ease = in ? UIConstants::tweenEaseIn : UIConstants::tweenEaseOut;
  run_ = ::Engine::Tweens::NewSequence();
  const float shownY = ePosContainer;
  const float hiddenY = sPosContainer;
  PanelPartTweens::MoveAndScale(run_, {{panel, in ? shownY : hiddenY}}, in ? 1.0f : hiddenScale, time, ease);
  if (close) {
    // The close button comes in after the panel and leaves with it.
    const float at = in ? UIConstants::tweenTimeIn : 0.0f;
    // On entry tweenTimeIn is both the delay and the duration here, so with a close button the
    // entrance, and the locks it holds, last twice tweenTimeIn.
    run_.Insert(at, ::Engine::Tweens::LocalMoveY(close, in ? ePosButtonClose : sPosButtonClose, time).SetEase(ease))
        .Insert(at, ::Engine::Tweens::Scale(close, in ? ::Engine::Vector3{1, 1, 1} : ::Engine::Vector3{0.8f, 0.8f, 1},
                                            time)
                        .SetEase(ease));
  }
  if (spriteBackground)
    run_.Insert(0, SpriteAlphaTween(spriteBackground, in ? BackgroundAlpha : 0.0f, UIConstants::tweenTimeIn)
                       .SetEase(::Engine::Ease::InOutSine));
  run_.Insert(0, PanelPartTweens::Lasting(time));
  const ::Engine::Handle<EventScreenTweens> self(this);
  run_.SetUpdate(true).SetTarget(this).OnComplete([self, in, done] {
    EventScreenTweens* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    if (in) {
      SharedManager::EnableUiInput();
      tweens->entryInputOff_.Release();
      tweens->entryLock_.Release();
    } else {
      // Parts are switched off and the counter restored before `done`, which for a closing screen
      // is the step that hides the popup.
      for (::Engine::Transform* part : {tweens->container.Get(), tweens->buttonClose.Get()})
        if (part) part->GetGameObject()->SetActive(false);
      tweens->MoveCounter(false);
    }
    done.InvokeIfSet();
  });
}

void EventScreenTweens::OnDestroy() { run_.Kill(); }

}  // namespace Quenthal
