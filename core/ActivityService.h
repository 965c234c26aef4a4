#pragma once
// The activity: a counted busy mode entered and left by the plug-in
// manager's touch switches (and by anyone through Core::Activity()). Only the
// first Enter and the last Exit act. While entered, the activity window of
// the window service is shown and, when a state machine runs, the activity
// state is active. Without a window service every show and hide is reported
// as done at once; without a state machine the mode is the count and the
// window alone.

#include <memory>
#include <vector>

#include "core/ActivityConfig.h"
#include "core/AsyncCoreService.h"
#include "core/IActivityService.h"
#include "core/threading/Semaphore.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"

namespace Orvandel {

namespace States {
class IState;
class IStateService;
}
namespace UI::PredefinedWindows {
class IActivityWindow;
}

class ActivityService : public AsyncCoreService, public IActivityService {
 public:
  bool IsEntered() const override { return entered_ && entered_->IsLocked(); }
  void Enter(bool withTransition, Callback callback) override;
  void Exit(bool withTransition, Callback callback) override;
  using IActivityService::Enter;
  using IActivityService::Exit;

  int32_t EnteredCount() const { return entered_ ? entered_->Value() : 0; }
  const ActivityConfig* Config() const { return config_.get(); }
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 protected:
  void OnInitialize(std::function<void(bool)> done) override;
  void OnDeinitialize(std::function<void()> done) override;

 private:
  using Step = std::function<void()>;

  void OnDisableAllTouches();
  void OnEnableAllTouches();
  void OnStateMachineStarted();
  void OnActiveStateChanged(States::IState* previous, States::IState* current);
  void OnActivityStateExited(States::IState* state);

  void EnterActivityState();
  void RequestActivityState();
  void ActivityStateActive(States::IState* state);
  void HoldActivityState(States::IState* state);
  // Takes the held activity state (possibly null) and stops listening to it.
  States::IState* ReleaseActivityState();
  void ShowCancelled();
  void HideAndExit(bool withTransition);
  void ShowActivityWindow(Step success, Step failure);
  void HideActivityWindow(bool withTransition, Step success, Step failure);
  static UI::PredefinedWindows::IActivityWindow* FindActivityWindow();
  void FinishEntering(bool result);
  void CallExitCallbacks(bool result);
  void Unsubscribe();

  std::shared_ptr<ActivityConfig> config_;
  States::IState* activityState_ = nullptr;
  std::vector<Callback> enterCallback_;
  bool enterWithTransition_ = true;
  std::vector<Callback> exitCallback_;
  bool isAwaitingStateTransition_ = false;
  bool isAwaitingStateMachineStartup_ = false;
  bool isAwaitingStateTransitionDuringExit_ = false;
  bool lastExitStateWithTransition_ = true;
  bool wasActivityStateAborted_ = false;
  std::unique_ptr<Semaphore> entered_;
  bool isEntering_ = false;
  bool subscribedToPlugins_ = false;
  States::IStateService* subscribedStates_ = nullptr;
  // Window callbacks do nothing once the service is gone or stopped.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel
