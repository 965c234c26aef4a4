#pragma once
// Platform game services for tests: sign-in succeeds or fails as the test
// sets, the signed-in account can be switched, and outcomes arrive on a
// later frame through the engine's main-thread queue (at once without a
// running engine, or when `answerAtOnce` is set).

#include <memory>
#include <string>

#include "core/services/IPluginsService.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"

namespace TestSupport {

class GameServicesFake : public PM::CoreModule::IGameServices {
 public:
  GameServicesFake();
  ~GameServicesFake() override;

  bool IsLoggedIn() override { return loggedIn; }
  std::string GetPlayerUniqueId() override { return loggedIn ? account : std::string(); }
  void LogIn() override;
  void LogOut() override;
  ::Engine::Event<>& LoginSuccess() override { return loginSuccess; }
  ::Engine::Event<>& LoginFail() override { return loginFail; }
  ::Engine::Event<>& LoggedOut() override { return loggedOut; }

  // Signed in to this account from now on, without a sign-in round.
  void SignInNow(const std::string& accountId);
  // Another account becomes the signed-in one (a player switching accounts).
  void SwitchAccount(const std::string& accountId) { account = accountId; }

  // The account that the next sign-ins reach; they fail while it is empty.
  std::string nextAccount;
  bool answerAtOnce = false;
  int logInCalls = 0;
  int logOutCalls = 0;

 private:
  void Later(std::function<void()> step);

  bool loggedIn = false;
  std::string account;
  ::Engine::Event<> loginSuccess, loginFail, loggedOut;
  ::Engine::LifetimeGuard guard_;
};

}  // namespace TestSupport
