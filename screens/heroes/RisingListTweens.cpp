/*
 * Moves and scales the panel together in one sequence, which replaces a run still under way. When
 * it completes, isTweening is cleared first, then RunEnded lets the screen finish its set-up or
 * hide, and the caller's callback comes last.
 */
#include "screens/heroes/RisingListTweens.h"

#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void RisingListTweens::PrepareScreen() {
  if (auto* panel = container.Get()) {
    panel->GetGameObject()->SetActive(false);
    ::Engine::SetLocalY(panel, sPosContainer);
    panel->SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
  }
}

void RisingListTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  using ::Engine::Tweens;
  const ::Engine::Handle<RisingListTweens> self(this);
  const bool in = direction == EnumTweenDirection::In;
  const float time = in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut;
  const auto ease = in ? UIConstants::tweenEaseIn : UIConstants::tweenEaseOut;
  run_.Kill();
  run_ = Tweens::NewSequence();
  // This tween changes nothing; it gives the sequence its length, so without a container the end
  // still comes after `time`.
  run_.Append(Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, time));
  if (auto* panel = container.Get()) {
    if (in) panel->GetGameObject()->SetActive(true);
    const float scale = in ? 1.0f : HiddenScale;
    run_.Insert(0, Tweens::LocalMoveY(panel, in ? ePosContainer : sPosContainer, time).SetEase(ease))
        .Insert(0, Tweens::Scale(panel, scale, time).SetEase(ease));
  }
  isTweening = true;
  // Completion goes through a handle, so a screen destroyed meanwhile is skipped.
  run_.SetUpdate(true).SetTarget(this).OnComplete([self, in, callback] {
    RisingListTweens* t = self.Get();
    if (!t) return;
    t->isTweening = false;
    t->RunEnded(in);
    callback.InvokeIfSet();
  });
}

}  // namespace Quenthal
