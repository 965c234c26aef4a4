#pragma once
// The animation of a list popup whose panel rises in from above while it
// grows from HiddenScale to full size, and goes back the same way: the
// profile slots' and the realm list's. An entrance ends with the screen's
// finished set-up, an exit with its hiding; then the callback.
// Main thread.

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class RisingListTweens : public ScreenTweens {
 public:
  static constexpr float HiddenScale = 0.7f;
  ::Engine::Handle<::Engine::Transform> container;
  float sPosContainer = 516.32f;
  float ePosContainer = 16.32f;

  void PrepareScreen();
  // In ends with FinishSetup, Out with HidePopup; then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});

 protected:
  // The screen's own end of a run: FinishSetup after an entrance, HidePopup
  // after an exit.
  virtual void RunEnded(bool in) = 0;
  void OnDestroy() override { run_.Kill(); }

 private:
  ::Engine::Sequence run_;
};

}  // namespace Quenthal
