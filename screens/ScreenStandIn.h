#pragma once
// The frame the stand-in screens share until each screen arrives with its
// feature: a controller that records what its set-up was given and hooks the
// popup's after-back-action, and an animation class whose runs last the
// shared entrance or exit time, on unscaled time like every screen
// animation, and end with the screen's own closing steps and the callback.
//
// Rules it keeps:
//   - A new run replaces one still running; the replaced run's end steps
//     and callback never run.
//   - A run stops, end steps and all, when its animator goes.
// Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Quenthal {

class ScreenTweens : public ::Engine::Behaviour {
 public:
  enum class EnumTweenDirection : int32_t { In = 0, Out = 1 };
  using Callback = ::Engine::Delegate<void()>;

  bool isTweening = false;
  // Runs begun in each direction.
  int32_t InRuns() const { return inRuns_; }
  int32_t OutRuns() const { return outRuns_; }

 protected:
  // `begin` runs now, `end` when the run is over, then the callback.
  void Play(EnumTweenDirection direction, const std::function<void()>& begin, std::function<void()> end,
            Callback callback = {});

  // Ends the current run now, end steps and callback included.
  void CompleteRun() { run_.Kill(true); }

  static void LockBackKey();
  static void UnlockBackKey();

 private:
  ::Engine::Tween run_;
  int32_t inRuns_ = 0;
  int32_t outRuns_ = 0;
};

// The controller beside a screen's PopupController. TweensT is the screen's
// animation class, reached through tweensController as the openers do.
template <class TweensT>
class ScreenController : public ::Engine::Behaviour {
 public:
  // Set by the template's builder.
  ::Engine::Handle<TweensT> tweensController;

  // The last set-up's arguments as text, in the order they were given.
  std::vector<std::string> setupArguments;
  int32_t SetupCount() const { return setupCount_; }
  // How often the popup manager ran the back-action set-up this screen hooked.
  int32_t BackButtonSetups() const { return backButtonSetups_; }

  void SetupBackButton() { ++backButtonSetups_; }

 protected:
  void RecordSetup(std::vector<std::string> arguments) {
    ++setupCount_;
    setupArguments = std::move(arguments);
  }
  // The popup on this object runs SetupBackButton once its back action is pushed.
  void HookBackButton() {
    if (auto* popup = GetComponent<PopupController>())
      popup->AfterAddBackButtonAction = ::Engine::Delegate<void()>::Bind(this, &ScreenController::SetupBackButton);
  }

 private:
  int32_t setupCount_ = 0;
  int32_t backButtonSetups_ = 0;
};

}  // namespace Quenthal
