#pragma once
// The platform game-services sign-in on desktop builds, where no platform
// account service exists. The account is a setting:
//   - the engine preference "GameServicesAccountId" (string), when set and
//     not empty, else
//   - the environment variable QUENTHAL_GAME_SERVICES_ACCOUNT.
// The setting is read at each LogIn. LogIn succeeds when an account id is set
// and fails otherwise; LogOut always succeeds. Outcomes are raised on the
// main thread on a later frame (through the engine's main-thread queue), as
// a platform would; without a running engine they are raised at once.

#include <memory>
#include <string>

#include "core/services/IPluginsService.h"
#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"

namespace PM::CoreModule {

class DesktopGameServices : public IGameServices {
 public:
  static constexpr const char* AccountPreferenceKey = "GameServicesAccountId";
  static constexpr const char* AccountEnvironmentVariable = "QUENTHAL_GAME_SERVICES_ACCOUNT";

  DesktopGameServices();
  ~DesktopGameServices() override;
  DesktopGameServices(const DesktopGameServices&) = delete;
  DesktopGameServices& operator=(const DesktopGameServices&) = delete;

  bool IsLoggedIn() override { return loggedIn_; }
  // Empty while signed out.
  std::string GetPlayerUniqueId() override { return loggedIn_ ? accountId_ : std::string(); }
  // The desktop has no platform player name.
  std::string GetPlayerName() override { return {}; }
  void LogIn() override;
  void LogOut() override;
  ::Engine::Event<>& LoginSuccess() override { return loginSuccess_; }
  ::Engine::Event<>& LoginFail() override { return loginFail_; }
  ::Engine::Event<>& LoggedOut() override { return loggedOut_; }

  // The account id the setting names now; empty when none.
  static std::string ConfiguredAccountId();

 private:
  void Later(void (DesktopGameServices::*step)());
  void FinishLogIn();
  void FinishLogOut();

  bool loggedIn_ = false;
  std::string accountId_;
  std::string pendingAccountId_;
  ::Engine::Event<> loginSuccess_, loginFail_, loggedOut_;
  // Last: answers posted for later find the services gone before any member goes.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace PM::CoreModule
