#pragma once
// The frame the stand-in screens share until each screen arrives with its
// feature: a controller whose set-up hooks the popup's after-back-action
// (each screen keeps what its set-up was given as its own state), and an
// animation class whose runs last the shared entrance or exit time, on
// unscaled time like every screen animation, and end with the screen's own
// closing steps and the callback. They keep no counters: tests watch them
// through a recording fake or by what they do.
//
// Rules it keeps:
//   - Only an entrance runs the screen's own steps; an exit leaves the back
//     key and the input to whoever closes the screen.
//   - A new run replaces one still running; the replaced run's end steps
//     and callback never run.
//   - A run stops, end steps and all, when its animator goes.
// Main thread.

#include <cstdint>

#include "app/popups/PopupController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/Tween.h"

namespace Quenthal {

class ScreenTweens : public ::Engine::Behaviour {
 public:
  enum class EnumTweenDirection : int32_t { In = 0, Out = 1 };
  using Callback = ::Engine::Delegate<void()>;

  // From the start of a run until its end (or its replacement's end).
  bool isTweening = false;

  // A bare run of the shared time on unscaled time that calls `end` unless
  // `owner` goes first; for a screen that animates itself without an
  // animation class.
  static ::Engine::Tween StartRun(::Engine::Behaviour& owner, EnumTweenDirection direction,
                                  std::function<void()> end);

 protected:
  // A run in `direction`, then the callback. `inBegin` (now) and `inEnd`
  // (when the run is over, before the callback) are the entrance's own
  // steps; an exit runs neither.
  void Play(EnumTweenDirection direction, const std::function<void()>& inBegin, std::function<void()> inEnd,
            Callback callback = {});

  // Ends the current run now, end steps and callback included.
  void CompleteRun() { run_.Kill(true); }

  static void LockBackKey();
  static void UnlockBackKey();
  // The entrance's end of a screen whose request held back-key levels (and
  // switches): its popup gives back exactly those, once.
  void ReleaseEntranceLocks();
  // ReleaseEntranceLocks, then the touch input on, for the screens whose
  // entrance switches it on whoever switched it off.
  void ReleaseEntranceLocksAndInput();
  // The usual end of an entrance: one back-key unlock, touch input back on.
  static void ReleaseBackKeyAndInput();

 private:
  ::Engine::Tween run_;
};

// The controller beside a screen's PopupController, for a screen with no
// animation class of its own.
class ScreenControllerBase : public ::Engine::Behaviour {
 public:
  // The set-up of a screen that takes nothing: the back action hooked.
  // A screen whose set-up does more declares its own, which hides this one.
  void Setup() { HookBackButton(); }

  // Run by the popup once its back action is pushed. The stand-in's close
  // button is the queue's default back action, so there is nothing to add;
  // a screen with a closing of its own pushes it here.
  virtual void SetupBackButton() {}

 protected:
  // The popup on this object runs SetupBackButton once its back action is pushed.
  void HookBackButton() {
    if (auto* popup = GetComponent<PopupController>())
      popup->AfterAddBackButtonAction =
          ::Engine::Delegate<void()>::Bind(this, &ScreenControllerBase::SetupBackButton);
  }
};

// TweensT is the screen's animation class, reached through tweensController
// as the openers do.
template <class TweensT>
class ScreenController : public ScreenControllerBase {
 public:
  // Set by the template's builder.
  ::Engine::Handle<TweensT> tweensController;
};

// A screen whose content waits for its entry animation: the entrance ends
// with the controller's FinishSetup.
template <class TweensT>
class FinishingScreenController : public ScreenController<TweensT> {
 public:
  // The content is filled in once the entrance is over.
  void FinishSetup() { setupFinished = true; }
  bool setupFinished = false;
};

// The animation class of such a screen: In ends with the controller's
// FinishSetup, when it is still there, and gives back the levels its
// request held, then the callback; nothing else of the back key or the
// input is touched.
template <class ControllerT>
class FinishingScreenTweens : public ScreenTweens {
 public:
  void TweenPopup(EnumTweenDirection direction, Callback callback = {}) {
    Play(direction, {}, [this] { FinishControllerSetup(); }, callback);
  }

 protected:
  void FinishControllerSetup() {
    if (auto* controller = GetComponent<ControllerT>()) controller->FinishSetup();
    ReleaseEntranceLocks();
  }
};

}  // namespace Quenthal
