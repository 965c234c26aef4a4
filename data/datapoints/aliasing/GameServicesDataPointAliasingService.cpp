#include "data/datapoints/aliasing/GameServicesDataPointAliasingService.h"

#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "core/utility/CryptographyUtility.h"
#include "core/platform/Platform.h"

namespace Orvandel::DataPoints::Aliasing {

namespace {
using Handler = ::Engine::Delegate<void()>;
}

GameServicesDataPointAliasingService::~GameServicesDataPointAliasingService() {
  StopLoginListening();
  if (logoutSource_) logoutSource_->LoggedOut().Remove(Handler::Bind(this, &GameServicesDataPointAliasingService::OnLoggedOut));
}

PM::CoreModule::IGameServices* GameServicesDataPointAliasingService::GameServices() {
  auto* plugins = Core::Plugins();
  return plugins ? plugins->GameServices() : nullptr;
}

bool GameServicesDataPointAliasingService::IsLoggedIn() {
  auto* services = GameServices();
  return services && services->IsLoggedIn();
}

std::string GameServicesDataPointAliasingService::ServiceIdentifier() {
  return "game_services_" + std::to_string(Utility::Platform::Current());
}

std::string GameServicesDataPointAliasingService::UniqueIdentifier() {
  auto* services = GameServices();
  if (!services || !services->IsLoggedIn()) return {};
  return Utility::CryptographyUtility::MD5(services->GetPlayerUniqueId());
}

void GameServicesDataPointAliasingService::Login(LoginCallback callback) {
  if (pendingLogin_) {
    // A sign-in is already under way: this caller hears its outcome too.
    auto previous = std::move(pendingLogin_);
    pendingLogin_ = [previous, callback](bool ok) {
      previous(ok);
      if (callback) callback(ok);
    };
    return;
  }
  auto* services = GameServices();
  if (!services) {
    RaiseLoginFailed();
    if (callback) callback(false);
    return;
  }
  pendingLogin_ = callback ? std::move(callback) : LoginCallback([](bool) {});
  loginSource_ = services;
  services->LoginSuccess().Add(Handler::Bind(this, &GameServicesDataPointAliasingService::OnLoginSuccess));
  services->LoginFail().Add(Handler::Bind(this, &GameServicesDataPointAliasingService::OnLoginFail));
  services->LogIn();
}

void GameServicesDataPointAliasingService::StopLoginListening() {
  if (!loginSource_) return;
  loginSource_->LoginSuccess().Remove(Handler::Bind(this, &GameServicesDataPointAliasingService::OnLoginSuccess));
  loginSource_->LoginFail().Remove(Handler::Bind(this, &GameServicesDataPointAliasingService::OnLoginFail));
  loginSource_ = nullptr;
}

void GameServicesDataPointAliasingService::OnLoginSuccess() { FinishLogin(true); }
void GameServicesDataPointAliasingService::OnLoginFail() { FinishLogin(false); }

void GameServicesDataPointAliasingService::FinishLogin(bool success) {
  if (!loginSource_) return;
  StopLoginListening();
  if (success)
    RaiseLoginSucceeded();
  else
    RaiseLoginFailed();
  auto callback = std::move(pendingLogin_);
  pendingLogin_ = nullptr;
  if (callback) callback(success);
}

void GameServicesDataPointAliasingService::Logout(LogoutCallback callback) {
  if (pendingLogout_) {
    auto previous = std::move(pendingLogout_);
    pendingLogout_ = [previous, callback] {
      previous();
      if (callback) callback();
    };
    return;
  }
  auto* services = GameServices();
  if (!services) {
    RaiseLoggedOut();
    if (callback) callback();
    return;
  }
  pendingLogout_ = callback ? std::move(callback) : LogoutCallback([] {});
  logoutSource_ = services;
  services->LoggedOut().Add(Handler::Bind(this, &GameServicesDataPointAliasingService::OnLoggedOut));
  services->LogOut();
}

void GameServicesDataPointAliasingService::OnLoggedOut() {
  if (!logoutSource_) return;
  logoutSource_->LoggedOut().Remove(Handler::Bind(this, &GameServicesDataPointAliasingService::OnLoggedOut));
  logoutSource_ = nullptr;
  RaiseLoggedOut();
  auto callback = std::move(pendingLogout_);
  pendingLogout_ = nullptr;
  if (callback) callback();
}

}  // namespace Orvandel::DataPoints::Aliasing
