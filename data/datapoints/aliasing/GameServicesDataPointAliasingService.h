#pragma once
// Aliases for the platform game-services account, over the game services of
// the plug-ins bridge. The game services are looked up at every use: the
// bridge may be replaced or gone.

#include <string>

#include "data/datapoints/aliasing/AliasingService.h"
#include "engine/core/LifetimeGuard.h"

namespace PM::CoreModule {
class IGameServices;
}

namespace Orvandel::DataPoints::Aliasing {

class GameServicesDataPointAliasingService : public AliasingService {
 public:
  GameServicesDataPointAliasingService() = default;
  ~GameServicesDataPointAliasingService() override;

  bool IsLoggedIn() override;
  // "game_services_" and the platform number.
  std::string ServiceIdentifier() override;
  // The MD5 (lower-case hex) of the player's unique id while signed in.
  std::string UniqueIdentifier() override;
  void Login(LoginCallback callback) override;
  void Logout(LogoutCallback callback) override;
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  static PM::CoreModule::IGameServices* GameServices();
  void OnLoginSuccess();
  void OnLoginFail();
  void OnLoggedOut();
  void FinishLogin(bool success);
  void StopLoginListening();

  LoginCallback pendingLogin_;
  LogoutCallback pendingLogout_;
  // The game services listened to, to stop listening to the same object.
  PM::CoreModule::IGameServices* loginSource_ = nullptr;
  PM::CoreModule::IGameServices* logoutSource_ = nullptr;

  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::DataPoints::Aliasing
