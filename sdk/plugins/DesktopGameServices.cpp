/*
 * Signs a configured account in and out by splitting each request into a call that returns at once
 * and a Finish step that changes the state and raises the outcome.
 */
#include "sdk/plugins/DesktopGameServices.h"

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/device/PreferenceStore.h"

namespace PM::CoreModule {

DesktopGameServices::DesktopGameServices() = default;

DesktopGameServices::~DesktopGameServices() = default;

std::string DesktopGameServices::ConfiguredAccountId() {
  if (auto* runtime = ::Engine::Runtime::Current()) {
    std::string fromPreference = runtime->Preferences().GetString(AccountPreferenceKey, "");
    if (!fromPreference.empty()) return fromPreference;
  }
  const char* fromEnvironment = std::getenv(AccountEnvironmentVariable);
  return fromEnvironment ? std::string(fromEnvironment) : std::string();
}

void DesktopGameServices::Later(void (DesktopGameServices::*step)()) {
  auto* runtime = ::Engine::Runtime::Current();
  if (!runtime) {
    (this->*step)();
    return;
  }
  // The guard's wrapper covers the case where this object is destroyed before the queue runs the
  // step, which would otherwise use a dangling this.
  runtime->MainThread().Post(guard_.Wrap([this, step] { (this->*step)(); }));
}

void DesktopGameServices::LogIn() {
  // Read now, so a setting changed before FinishLogIn runs does not affect this attempt.
  pendingAccountId_ = ConfiguredAccountId();
  Later(&DesktopGameServices::FinishLogIn);
}

void DesktopGameServices::FinishLogIn() {
  if (pendingAccountId_.empty()) {
    loginFail_.Raise();
    return;
  }
  // State is updated before the event, so handlers already see the new account.
  accountId_ = pendingAccountId_;
  loggedIn_ = true;
  loginSuccess_.Raise();
}

void DesktopGameServices::LogOut() { Later(&DesktopGameServices::FinishLogOut); }

void DesktopGameServices::FinishLogOut() {
  loggedIn_ = false;
  accountId_.clear();
  loggedOut_.Raise();
}

}  // namespace PM::CoreModule
