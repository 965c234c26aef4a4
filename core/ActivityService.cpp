#include "core/ActivityService.h"

#include <fmt/format.h>

#include "core/Core.h"
#include "core/IPluginsService.h"
#include "core/config/Config.h"
#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel {

namespace {
using Handler = ::Engine::Delegate<void()>;
}

void ActivityService::OnInitialize(std::function<void(bool)> done) {
  if (auto section = Core::Config()) config_ = section->GetDeserializedPropertyTree<ActivityConfig>(ActivityConfig::ConfigKey);
  if (!config_) config_ = std::make_shared<ActivityConfig>();
  entered_ = std::make_unique<Semaphore>();
  if (auto* plugins = Core::Plugins(); plugins && plugins->System()) {
    plugins->System()->DisableAllTouches().Add(Handler::Bind(this, &ActivityService::OnDisableAllTouches));
    plugins->System()->EnableAllTouches().Add(Handler::Bind(this, &ActivityService::OnEnableAllTouches));
    subscribedToPlugins_ = true;
  }
  done(true);
}

void ActivityService::OnDeinitialize(std::function<void()> done) {
  if (subscribedToPlugins_) {
    if (auto* plugins = Core::Plugins(); plugins && plugins->System()) {
      plugins->System()->DisableAllTouches().Remove(Handler::Bind(this, &ActivityService::OnDisableAllTouches));
      plugins->System()->EnableAllTouches().Remove(Handler::Bind(this, &ActivityService::OnEnableAllTouches));
    }
    subscribedToPlugins_ = false;
  }
  entered_.reset();
  config_.reset();
  enterCallback_.clear();
  exitCallback_.clear();
  isEntering_ = false;
  done();
}

void ActivityService::OnDisableAllTouches() { Enter(); }
void ActivityService::OnEnableAllTouches() {
  // A touch switch from the plug-in side must not throw into its event.
  try {
    Exit();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void ActivityService::Enter(bool withTransition, Callback callback) {
  if (!entered_) return;
  Log::Info("Activity Enter");
  enterWithTransition_ = withTransition;
  entered_->Raise();
  if (entered_->Value() >= 2) {
    Log::Info(fmt::format("Activity was already entered. Raising entered state to '{0}'", entered_->Value()));
    if (isEntering_) {
      if (callback) enterCallback_.push_back(std::move(callback));
    } else if (callback) {
      callback(true);
    }
    return;
  }
  isEntering_ = true;
  if (callback) enterCallback_.push_back(std::move(callback));
  ShowActivityWindow([this](bool) { FinishEntering(true); },
                     [this](bool) {
                       if (entered_ && entered_->Value() == 0) return;
                       Log::Error("Something is interfering with ActivityWindow while Activity is using it. This "
                                  "should never happen!");
                       FinishEntering(false);
                     });
}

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
    Log::Info(fmt::format("Activity entered state released. Current entered state is '{0}'", entered_->Value()));
    return;
  }
  lastExitStateWithTransition_ = withTransition;
  HideAndExit(withTransition);
}

void ActivityService::HideAndExit(bool withTransition) {
  HideActivityWindow(
      withTransition,
      [this](bool) {
        Log::Info("Hide Activity Window Success. Leaving ActivityState ''");
        CallExitCallbacks(true);
      },
      [this](bool) {
        Log::Info("Hide Activity Window Fail.");
        CallExitCallbacks(false);
      });
}

void ActivityService::ShowActivityWindow(const Callback& success, const Callback&) {
  // No window service here knows an activity window.
  Log::Info("Activity cannot show ActivityWindow. Reporting successful show anyways.");
  success(true);
}

void ActivityService::HideActivityWindow(bool, const Callback& success, const Callback&) {
  Log::Info("Activity cannot hide ActivityWindow. Reporting successful hide anyways.");
  success(true);
}

void ActivityService::FinishEntering(bool result) {
  isEntering_ = false;
  Log::Info(fmt::format("Activity finish entering with result '{0}'", result ? "True" : "False"));
  auto callbacks = std::move(enterCallback_);
  enterCallback_.clear();
  for (auto& c : callbacks) c(result);
}

void ActivityService::CallExitCallbacks(bool result) {
  Log::Info(fmt::format("Activity call exit callback with result '{0}'", result ? "True" : "False"));
  auto callbacks = std::move(exitCallback_);
  exitCallback_.clear();
  for (auto& c : callbacks) c(result);
}

}  // namespace Orvandel
