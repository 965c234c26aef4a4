/*
 * Counts Enter and Exit calls and keeps the activity window up, over a state of its own, while the
 * count is above zero. The first Enter requests that state, OnActiveStateChanged sees it become
 * active and shows the window, and the last Exit hides the window before leaving the state. When
 * the state machine is not ready, an isAwaiting flag parks the request until one of its events
 * picks it up. Callers' callbacks wait in two queues that are emptied when entering or exiting
 * ends. Without a state service the window is shown directly.
 */
#include "core/ActivityService.h"

#include <fmt/format.h>

#include "core/Core.h"
#include "core/IActivityWindow.h"
#include "core/config/Config.h"
#include "core/logging/Log.h"
#include "core/services/IPluginsService.h"
#include "core/services/IStateService.h"
#include "core/services/IUIService.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel {

namespace {
using Handler = ::Engine::Delegate<void()>;
using StateHandler = ::Engine::Delegate<void(States::IState*)>;
}  // namespace

void ActivityService::OnInitialize(std::function<void(bool)> done) {
  // A missing section is no failure: a default ActivityConfig stands in.
  if (auto section = Core::Config()) config_ = section->GetDeserializedPropertyTree<ActivityConfig>(ActivityConfig::ConfigKey);
  if (!config_) config_ = std::make_shared<ActivityConfig>();
  entered_ = std::make_unique<Semaphore>();
  guard_.Renew();
  if (auto* states = Core::States()) {
    states->ActiveStateChanged().Add(States::StateSwitchAction::Bind(this, &ActivityService::OnActiveStateChanged));
    states->StartSucceeded().Add(Handler::Bind(this, &ActivityService::OnStateMachineStarted));
    // Remembered so that Unsubscribe can tell whether the core still serves the same state
    // service.
    subscribedStates_ = states;
  }
  if (auto* plugins = Core::Plugins(); plugins && plugins->System()) {
    plugins->System()->DisableAllTouches().Add(Handler::Bind(this, &ActivityService::OnDisableAllTouches));
    plugins->System()->EnableAllTouches().Add(Handler::Bind(this, &ActivityService::OnEnableAllTouches));
    subscribedToPlugins_ = true;
  }
  done(true);
}

// Callbacks still queued are dropped without being called. With entered_ gone, a later Enter or
// Exit returns at once, also without calling its callback.
void ActivityService::OnDeinitialize(std::function<void()> done) {
  Unsubscribe();
  entered_.reset();
  config_.reset();
  guard_.End();
  enterCallback_.clear();
  exitCallback_.clear();
  isEntering_ = false;
  isAwaitingStateTransition_ = isAwaitingStateMachineStartup_ = isAwaitingStateTransitionDuringExit_ = false;
  wasActivityStateAborted_ = false;
  done();
}

void ActivityService::Unsubscribe() {
  if (subscribedToPlugins_) {
    if (auto* plugins = Core::Plugins(); plugins && plugins->System()) {
      plugins->System()->DisableAllTouches().Remove(Handler::Bind(this, &ActivityService::OnDisableAllTouches));
      plugins->System()->EnableAllTouches().Remove(Handler::Bind(this, &ActivityService::OnEnableAllTouches));
    }
    subscribedToPlugins_ = false;
  }
  if (subscribedStates_) {
    // The state service may already be gone in a restart; only the one the
    // core still serves is touched.
    if (Core::States() == subscribedStates_) {
      subscribedStates_->ActiveStateChanged().Remove(
          States::StateSwitchAction::Bind(this, &ActivityService::OnActiveStateChanged));
      subscribedStates_->StartSucceeded().Remove(Handler::Bind(this, &ActivityService::OnStateMachineStarted));
      ReleaseActivityState();
    }
    subscribedStates_ = nullptr;
  }
  // Covers the case where the state service has been replaced or is gone: the pointer is dropped
  // without touching the state.
  activityState_ = nullptr;
}

// Counts as an ordinary entry, so each disable needs its own enable before the activity can go
// away.
void ActivityService::OnDisableAllTouches() { Enter(); }
void ActivityService::OnEnableAllTouches() {
  // A touch switch from the plug-in side must not throw into its event.
  try {
    Exit();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

// Entries nest: after two calls the count is 2 and two Exits are needed. The callback gets true at
// once if the activity is already up, or waits in the queue while entering is under way.
void ActivityService::Enter(bool withTransition, Callback callback) {
  if (!entered_) return;
  Log::Info("Activity Enter");
  enterWithTransition_ = withTransition;
  entered_->Raise();
  // Tested before the count, since the pending Exit had brought it to 0 and this call only makes
  // it 1; otherwise it would start a second enter. isEntering_ is left alone, so an enter under
  // way goes on.
  if (isAwaitingStateTransitionDuringExit_) {
    // The pending exit is called off: the activity stays as it was.
    isAwaitingStateTransitionDuringExit_ = false;
    CallExitCallbacks(false);
    if (callback) callback(true);
    return;
  }
  if (entered_->Value() >= 2) {
    Log::Info([&] {
      return fmt::format("Activity was already entered. Raising entered state to '{0}'", entered_->Value());
    });
    if (isEntering_) {
      if (callback) enterCallback_.push_back(std::move(callback));
    } else if (callback) {
      callback(true);
    }
    return;
  }
  isEntering_ = true;
  if (callback) enterCallback_.push_back(std::move(callback));
  if (Core::States()) {
    EnterActivityState();
  } else {
    ShowActivityWindow([this] { FinishEntering(true); }, [this] { ShowCancelled(); });
  }
}

// Asks for the state now or parks the request. A machine that is shutting down or not started is
// awaited through OnStateMachineStarted, a running switch through OnActiveStateChanged.
void ActivityService::EnterActivityState() {
  States::IStateService* states = Core::States();
  if (!states) return;
  if (states->IsShuttingDown()) {
    Log::Warning("Activity attempting to enter activity state while state machine is shutting down. This is a "
                 "prohibited action.");
    isAwaitingStateMachineStartup_ = true;
    return;
  }
  if (!states->IsStarted()) {
    Log::Info("Activity awaiting for state machine startup.");
    isAwaitingStateMachineStartup_ = true;
    return;
  }
  if (states->IsSwitchingState()) {
    Log::Info("Activity awaiting for end of state transition.");
    isAwaitingStateTransition_ = true;
    return;
  }
  RequestActivityState();
}

void ActivityService::RequestActivityState() {
  States::IStateService* states = Core::States();
  if (!states || !config_) return;
  if (config_->activityStateKey.empty()) {
    Log::Error("Activity State in activity config is not configured. Check ActivityConfig.");
    return;
  }
  Log::Info([&] { return fmt::format("Enter ActivityState '{0}'", config_->activityStateKey); });
  // This only asks for the state; the window follows once OnActiveStateChanged reports it active.
  states->EnterState(config_->activityStateKey);
}

void ActivityService::OnStateMachineStarted() {
  if (!isAwaitingStateMachineStartup_) return;
  // Cleared before the new attempt, which may set it again or find a switch running and park on
  // the other flag.
  isAwaitingStateMachineStartup_ = false;
  EnterActivityState();
}

// Changes reported while the machine is still switching are ignored, so only a settled state
// counts.
void ActivityService::OnActiveStateChanged(States::IState* previous, States::IState* current) {
  States::IStateService* states = Core::States();
  if (!states || !entered_ || states->IsSwitchingState() || Core::IsDeinitializing()) return;
  // Whichever state has settled, the parked request now goes out. The flag is cleared first, so
  // that a change raised by the request is not taken for the awaited one.
  if (isAwaitingStateTransition_) {
    isAwaitingStateTransition_ = false;
    // The activity state was left by someone else while still needed, so its hidden window comes
    // back before the state is requested again.
    if (wasActivityStateAborted_) {
      wasActivityStateAborted_ = false;
      if (auto* window = FindActivityWindow()) window->ShowWithoutTransition();
    }
    RequestActivityState();
    return;
  }
  if (current && isEntering_ && config_ && current->Identifier() == config_->activityStateKey) {
    Log::Info([&] {
      return fmt::format("ActivityState became active over '{0}'", previous ? previous->Identifier() : "");
    });
    ActivityStateActive(current);
  }
}

// Relies on the caller having checked entered_.
void ActivityService::ActivityStateActive(States::IState* state) {
  if (entered_->Value() == 0 && !isAwaitingStateTransitionDuringExit_) {
    Log::Warning("Activity State became active without use of Core.Activity service. This is not recommended.Use "
                 "'Core.Activity.Enter' instead of manipulating ActivityState yourself.");
    return;
  }
  if (!activityState_) HoldActivityState(state);
  // The last Exit came during the switch into this state. Enter callers hear false first, then the
  // state is left with the transition choice that Exit had stored.
  if (isAwaitingStateTransitionDuringExit_) {
    isAwaitingStateTransitionDuringExit_ = false;
    FinishEntering(false);
    HideAndExit(lastExitStateWithTransition_);
    return;
  }
  ShowActivityWindow([this] { FinishEntering(true); },
                     [this] {
                       // No held state means that OnActivityStateExited or HideAndExit released it
                       // before hiding the window, so this cancel is their own doing and no
                       // interference.
                       if (!activityState_) return;
                       ShowCancelled();
                       if (States::IState* held = ReleaseActivityState())
                         if (auto* states = Core::States()) states->ExitState(held);
                     });
}

// The pointer and the Exited handler go together; ReleaseActivityState undoes both.
void ActivityService::HoldActivityState(States::IState* state) {
  activityState_ = state;
  if (state) state->Exited().Add(StateHandler::Bind(this, &ActivityService::OnActivityStateExited));
}

// Hands the state back so that the caller can still exit it; null when none was held.
States::IState* ActivityService::ReleaseActivityState() {
  States::IState* state = activityState_;
  activityState_ = nullptr;
  // Leaving it ourselves is not someone else leaving it.
  if (state) state->Exited().Remove(StateHandler::Bind(this, &ActivityService::OnActivityStateExited));
  return state;
}

// Runs only when the state is left from outside, as the service's own exits remove this handler
// first. With entries still open, the next settled state change brings the activity back.
void ActivityService::OnActivityStateExited(States::IState*) {
  ReleaseActivityState();
  if (!entered_ || entered_->Value() == 0) return;
  Log::Info("ActivityState exited. It will be resumed once next state is loaded.");
  wasActivityStateAborted_ = true;
  isAwaitingStateTransition_ = true;
  if (auto* window = FindActivityWindow()) window->HideWithoutTransition();
}

// Fails the waiting enter callers but leaves the count as it is, so their Exits are still due.
void ActivityService::ShowCancelled() {
  if (!entered_ || entered_->Value() == 0) return;
  Log::Error("Something is interfering with ActivityWindow while Activity is using it. This should never happen!");
  FinishEntering(false);
}

// The callback joins the queue before the count drops and stays there through nested exits. With
// Enter, Enter, Exit(a), Exit(b) the count goes 1, 2, 1, 0, and both a and b are answered when the
// last exit ends.
void ActivityService::Exit(bool withTransition, Callback callback) {
  if (!entered_) return;
  Log::Info("Activity Exit");
  if (callback) exitCallback_.push_back(std::move(callback));
  try {
    entered_->Release();
  } catch (const std::exception&) {
    CallExitCallbacks(false);
    Exceptions::Throw(Exception("Trying to exit Activity when it was not entered"));
    return;
  }
  if (entered_->Value() > 0) {
    Log::Info([&] {
      return fmt::format("Activity entered state released. Current entered state is '{0}'", entered_->Value());
    });
    return;
  }
  lastExitStateWithTransition_ = withTransition;
  bool waited = false;
  if (isAwaitingStateMachineStartup_) {
    isAwaitingStateMachineStartup_ = false;
    Log::Info("Exit Activity during state during state machine startup wait");
    waited = true;
  } else if (isAwaitingStateTransition_) {
    isAwaitingStateTransition_ = false;
    Log::Info("Exit Activity during state transition wait");
    waited = true;
  }
  // The state had not been requested yet, so there is nothing to hide or leave. isEntering_ can be
  // false here when the wait came from an aborted state, whose enter callers already have their
  // answer.
  if (waited) {
    if (isEntering_) FinishEntering(false);
    CallExitCallbacks(true);
    return;
  }
  if (activityState_) {
    HideAndExit(withTransition);
    return;
  }
  if (auto* states = Core::States(); states && states->IsSwitchingState()) {
    // Carried out when the activity state becomes active, or called off by
    // the next Enter.
    isAwaitingStateTransitionDuringExit_ = true;
    return;
  }
  HideAndExit(withTransition);
}

// The state is released before the window hides, so that leaving it later does not look like an
// outside exit. The lambdas keep their own copy of the pointer, as activityState_ is null by then.
void ActivityService::HideAndExit(bool withTransition) {
  States::IState* state = ReleaseActivityState();
  HideActivityWindow(
      withTransition,
      [this, state] {
        Log::Info([&] {
          return fmt::format("Hide Activity Window Success. Leaving ActivityState '{0}'",
                             state ? state->Identifier() : "");
        });
        if (state)
          if (auto* states = Core::States()) states->ExitState(state);
        CallExitCallbacks(true);
      },
      [this, state] {
        Log::Info("Hide Activity Window Fail.");
        // A new Enter may have arrived during the hide; the state is left only if the count is
        // still 0.
        if (entered_ && entered_->Value() == 0 && state) {
          Log::Info("Leaving ActivityState on exit cancel");
          if (auto* states = Core::States()) states->ExitState(state);
        }
        CallExitCallbacks(false);
      });
}

UI::PredefinedWindows::IActivityWindow* ActivityService::FindActivityWindow() {
  auto* ui = Core::GetService<UI::IUIService>();
  return ui ? ui->GetWindow<UI::PredefinedWindows::IActivityWindow>() : nullptr;
}

// A missing or already visible window counts as shown, and success then runs before this returns,
// so enter callers are not left waiting.
void ActivityService::ShowActivityWindow(Step success, Step failure) {
  auto* window = FindActivityWindow();
  if (!window || window->IsVisible()) {
    Log::Info("Activity cannot show ActivityWindow. Reporting successful show anyways.");
    success();
    return;
  }
  Log::Info("Activity show ActivityWindow");
  if (enterWithTransition_)
    window->Show(guard_.Wrap(std::move(success)), guard_.Wrap(std::move(failure)));
  else
    window->ShowWithoutTransition(guard_.Wrap(std::move(success)), guard_.Wrap(std::move(failure)));
}

// Only a missing window is skipped here; visibility is not checked as it is when showing.
void ActivityService::HideActivityWindow(bool withTransition, Step success, Step failure) {
  auto* window = FindActivityWindow();
  if (!window) {
    Log::Info("Activity cannot hide ActivityWindow. Reporting successful hide anyways.");
    success();
    return;
  }
  Log::Info("Activity hide ActivityWindow");
  if (withTransition)
    window->Hide(guard_.Wrap(std::move(success)), guard_.Wrap(std::move(failure)));
  else
    window->HideWithoutTransition(guard_.Wrap(std::move(success)), guard_.Wrap(std::move(failure)));
}

void ActivityService::FinishEntering(bool result) {
  isEntering_ = false;
  Log::Info([&] { return fmt::format("Activity finish entering with result '{0}'", result ? "True" : "False"); });
  // The queue is moved out first, since a callback may call Enter and add to it. isEntering_ is
  // already false by then, so such a nested call is answered at once.
  auto callbacks = std::move(enterCallback_);
  enterCallback_.clear();
  for (auto& c : callbacks) c(result);
}

void ActivityService::CallExitCallbacks(bool result) {
  Log::Info([&] { return fmt::format("Activity call exit callback with result '{0}'", result ? "True" : "False"); });
  // Moved out for the same reason: an Exit made from a callback queues for its own round.
  auto callbacks = std::move(exitCallback_);
  exitCallback_.clear();
  for (auto& c : callbacks) c(result);
}

}  // namespace Orvandel
