/*
 * Samples a predicate each frame and counts its changes, and swaps the popup's hook for a counting
 * wrapper that runs the saved original.
 */
#include "tests/support/ScreenRecorder.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Quenthal::Testing {

ScreenRecorder* ScreenRecorder::Attach(PopupController& popup, ScreenTweens* tweens) {
  ::Engine::Handle<ScreenTweens> handle(tweens);
  // An empty handle reads as not tweening, which covers a null `tweens`.
  return Attach(popup, [handle] { return handle.Get() && handle.Get()->isTweening; });
}

ScreenRecorder* ScreenRecorder::Attach(PopupController& popup, std::function<bool()> running) {
  auto* recorder = popup.GetGameObject()->AddComponent<ScreenRecorder>();
  recorder->hook_ = popup.AfterAddBackButtonAction;
  recorder->running_ = std::move(running);
  recorder->wasTweening_ = recorder->running_();
  recorder->runsStarted_ = recorder->wasTweening_ ? 1 : 0;
  // An unset hook stays unset, so HookRuns then remains 0.
  if (recorder->hook_) {
    ::Engine::Handle<ScreenRecorder> self(recorder);
    popup.AfterAddBackButtonAction = Action([self] {
      if (ScreenRecorder* r = self.Get()) {
        ++r->hookRuns_;
        r->hook_.InvokeIfSet();
      }
    });
  }
  return recorder;
}

bool ScreenRecorder::HooksBackButtonOf(ScreenControllerBase& screen) const {
  // Compares the saved copy, since the popup's own hook is now the wrapper.
  return hook_ && hook_ == Action::Bind(&screen, &ScreenControllerBase::SetupBackButton);
}

void ScreenRecorder::LateUpdate() {
  const bool tweening = running_();
  // Readings of false, true, true, false add one start and one finish.
  if (tweening && !wasTweening_) ++runsStarted_;
  if (!tweening && wasTweening_) ++runsFinished_;
  wasTweening_ = tweening;
}

}  // namespace Quenthal::Testing
