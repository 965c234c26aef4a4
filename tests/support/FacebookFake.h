#pragma once
// A social network for tests: initialised and logged in as the test sets,
// counting the log-in and log-out asks, with the three events raised when
// the test says (an answer arrives when the test wants it, as a platform's
// would, and never by itself). Install it with PluginsService::SetFacebook.

#include <string>

#include "core/services/IPluginsService.h"
#include "engine/core/Event.h"

namespace TestSupport {

class FacebookFake : public PM::CoreModule::IFacebook {
 public:
  bool IsInitialized() override { return initialized; }
  bool IsLoggedIn() override { return loggedIn; }
  void Login() override { ++loginCalls; }
  void Logout() override { ++logoutCalls; }
  ::Engine::Event<>& Initialized() override { return initializedEvent; }
  ::Engine::Event<const PM::CoreModule::FacebookLoginResult&>& LoginSuccess() override { return loginSuccess; }
  ::Engine::Event<>& LogoutSuccess() override { return logoutSuccess; }

  // Initialised from now on, and Initialized raised.
  void FinishInitializing() {
    initialized = true;
    initializedEvent.Raise();
  }
  // Logged in to that account, and LoginSuccess raised with it.
  void SucceedLogin(const std::string& userId) {
    loggedIn = true;
    PM::CoreModule::FacebookLoginResult result;
    result.accessToken.userId = userId;
    loginSuccess.Raise(result);
  }
  // Logged out, and LogoutSuccess raised.
  void SucceedLogout() {
    loggedIn = false;
    logoutSuccess.Raise();
  }

  bool initialized = false;
  bool loggedIn = false;
  int loginCalls = 0;
  int logoutCalls = 0;

 private:
  ::Engine::Event<> initializedEvent;
  ::Engine::Event<const PM::CoreModule::FacebookLoginResult&> loginSuccess;
  ::Engine::Event<> logoutSuccess;
};

}  // namespace TestSupport
