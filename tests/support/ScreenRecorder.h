#pragma once
// A recording fake for the stand-in screens, which keep no counters of their
// own. Added to a popup after its screen's set-up ran and before its show has
// ended (an opener makes and sets up the popup in one frame; the popup
// manager runs the after-back-action hook at the end of the show), it
//   - wraps the hook the set-up made: it counts the manager's runs of it and
//     still runs it;
//   - counts the runs of the screen's animation (its animation class's
//     isTweening, or what the screen animates by) as seen at the end of each
//     frame (a run under way when it is added
//     counts as started; a run replaced within one frame counts once).
// It goes with the popup's object. Main thread.

#include <cstdint>

#include "app/popups/PopupController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal::Testing {

class ScreenRecorder final : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;

  // A recorder on the popup's object; `tweens` may be null for a screen
  // without an animation class.
  static ScreenRecorder* Attach(PopupController& popup, ScreenTweens* tweens = nullptr);
  // For a screen that animates itself: `running` tells whether it does now.
  static ScreenRecorder* Attach(PopupController& popup, std::function<bool()> running);

  // The hook as the set-up left it, before the recorder wrapped it.
  const Action& Hook() const { return hook_; }
  // The hook is `screen`'s own back-action set-up.
  bool HooksBackButtonOf(ScreenControllerBase& screen) const;
  int32_t HookRuns() const { return hookRuns_; }

  int32_t RunsStarted() const { return runsStarted_; }
  int32_t RunsFinished() const { return runsFinished_; }

 protected:
  void LateUpdate() override;

 private:
  Action hook_;
  int32_t hookRuns_ = 0;
  std::function<bool()> running_;
  bool wasTweening_ = false;
  int32_t runsStarted_ = 0;
  int32_t runsFinished_ = 0;
};

}  // namespace Quenthal::Testing
