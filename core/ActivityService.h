#pragma once
// The activity: a counted busy mode entered and left by the plug-in
// manager's touch switches (and by anyone through Core::Activity()). This
// system has neither a state machine nor a window service that knows the
// activity window, so the mode is the count alone and every show and hide
// of the window is reported as done at once.

#include <memory>
#include <vector>

#include "core/ActivityConfig.h"
#include "core/AsyncCoreService.h"
#include "core/services/IActivityService.h"
#include "core/utility/Semaphore.h"

namespace Orvandel {

class ActivityService : public AsyncCoreService, public IActivityService {
 public:
  bool IsEntered() const override { return entered_ && entered_->IsLocked(); }
  void Enter(bool withTransition, Callback callback) override;
  void Exit(bool withTransition, Callback callback) override;
  using IActivityService::Enter;
  using IActivityService::Exit;

  int32_t EnteredCount() const { return entered_ ? entered_->Value() : 0; }
  const ActivityConfig* Config() const { return config_.get(); }

 protected:
  void OnInitialize(std::function<void(bool)> done) override;
  void OnDeinitialize(std::function<void()> done) override;

 private:
  void OnDisableAllTouches();
  void OnEnableAllTouches();
  void ShowActivityWindow(const Callback& success, const Callback& failure);
  void HideActivityWindow(bool withTransition, const Callback& success, const Callback& failure);
  void FinishEntering(bool result);
  void CallExitCallbacks(bool result);
  void HideAndExit(bool withTransition);

  std::shared_ptr<ActivityConfig> config_;
  std::vector<Callback> enterCallback_;
  bool enterWithTransition_ = true;
  std::vector<Callback> exitCallback_;
  bool lastExitStateWithTransition_ = true;
  std::unique_ptr<Semaphore> entered_;
  bool isEntering_ = false;
  bool subscribedToPlugins_ = false;
};

}  // namespace Orvandel
