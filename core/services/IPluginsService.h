#pragma once
// The bridge to the plug-in manager, as the module core's services see it.
// Declared here, implemented by the plug-in manager's side; the members are
// the ones the core's services use.

#include <string>
#include <vector>

#include "core/ICoreService.h"
#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"

namespace Engine {
class JsonValue;
}

namespace PM::CoreModule {

class ITracking {
 public:
  virtual ~ITracking() = default;
  virtual void LogEvent(const std::string& eventName) = 0;
  // An event with its properties, already written as one compact JSON object.
  virtual void LogEvent(const std::string& eventName, const std::string& propertiesJson) = 0;
};

class IConfig {
 public:
  virtual ~IConfig() = default;
  // The remote parameter, else the local one, else the default.
  virtual std::string GetParameter(const std::string& key, const std::string& defaultValue) = 0;
  virtual ::Engine::Event<>& NewConfigDownloaded() = 0;
  virtual bool IsInReview() = 0;
};

class ISystem {
 public:
  virtual ~ISystem() = default;
  virtual ::Engine::Event<>& EnableAllTouches() = 0;
  virtual ::Engine::Event<>& DisableAllTouches() = 0;
  virtual ::Engine::Event<>& BackFromBackground() = 0;
  // The device's country as two capital letters; empty when unknown.
  virtual std::string GetDeviceLocalization() = 0;
};

// Rewarded videos, by placement name. Each shown video ends in exactly one
// of the three events, with one text (the placement, or why it failed).
class IVideo {
 public:
  virtual ~IVideo() = default;
  // Whether a video of the placement can show now; a change of the answer
  // since the last ask raises AvailabilityChanged with the new answer.
  virtual bool IsAvailable(const std::string& variant) = 0;
  virtual ::Engine::Event<bool>& AvailabilityChanged() = 0;
  // The same change with the name of the video source that reported it.
  virtual ::Engine::Event<const std::string&, bool>& AvailabilityChange() = 0;
  // Prepares the next video of the placement.
  virtual void Cache(const std::string& variant) = 0;
  virtual void Show(const std::string& variant) = 0;
  virtual ::Engine::Event<const std::string&>& ShowingSuccess() = 0;
  virtual ::Engine::Event<const std::string&>& ShowingCancel() = 0;
  virtual ::Engine::Event<const std::string&>& ShowingFail() = 0;
};

class IAds {
 public:
  virtual ~IAds() = default;
  virtual IVideo* Video() = 0;
};

struct FacebookAccessToken {
  std::string userId;
};

struct FacebookLoginResult {
  FacebookAccessToken accessToken;
};

class IFacebook {
 public:
  // The reply of a graph or app request: an empty error and the reply's
  // JSON object, or the error text.
  using Completion = std::function<void(const std::string& error, const ::Engine::JsonValue& result)>;

  virtual ~IFacebook() = default;
  virtual bool IsInitialized() = 0;
  virtual bool IsLoggedIn() = 0;
  // The logged-in user's social id; empty when none.
  virtual std::string GetUserId() = 0;
  // The outcome arrives through LoginSuccess / LogoutSuccess.
  virtual void Login() = 0;
  virtual void Logout() = 0;
  // A graph request for the path (with its query).
  virtual void GraphRequest(const std::string& path, Completion completion) = 0;
  // The friend-request dialog; the reply's "to" holds the chosen ids (a
  // comma-separated text or a list).
  virtual void AppRequest(const std::string& message, const std::vector<std::string>& to, const std::string& data,
                          const std::string& title, const std::vector<std::string>& excludeIds, int maxRecipents,
                          Completion completion) = 0;
  // The outcome arrives through InviteSuccess / InviteFail.
  virtual void Invite(const std::string& subject, const std::string& inviteMessage, const std::string& inviteLink,
                      const std::vector<std::string>& toFacebookUsers) = 0;
  virtual ::Engine::Event<>& Initialized() = 0;
  virtual ::Engine::Event<const FacebookLoginResult&>& LoginSuccess() = 0;
  virtual ::Engine::Event<>& LogoutSuccess() = 0;
  virtual ::Engine::Event<>& InviteSuccess() = 0;
  virtual ::Engine::Event<>& InviteFail() = 0;
};

class ISocial {
 public:
  virtual ~ISocial() = default;
  virtual IFacebook* Facebook() = 0;
};

class IGameServices {
 public:
  virtual ~IGameServices() = default;
  virtual bool IsLoggedIn() = 0;
  virtual std::string GetPlayerUniqueId() = 0;
  // The platform's player name; empty (or "Uninitialized") when unknown.
  virtual std::string GetPlayerName() { return {}; }
  virtual void LogIn() = 0;
  virtual void LogOut() = 0;
  virtual ::Engine::Event<>& LoginSuccess() = 0;
  virtual ::Engine::Event<>& LoginFail() = 0;
  virtual ::Engine::Event<>& LoggedOut() = 0;
};

// Push notifications: the device's token once registered.
class IPushNotification {
 public:
  virtual ~IPushNotification() = default;
  // Empty until registered.
  virtual std::string PushToken() = 0;
  // Raised with the token when the device registers.
  virtual ::Engine::Event<const std::string&>& RegisterForPushNotifications() = 0;
};

}  // namespace PM::CoreModule

namespace Orvandel {

class IPluginsService : public virtual ICoreService {
 public:
  // IsInitialized (of the core-service contract) is false until the plug-in
  // manager reports that it is ready, and true from just before Initialized
  // is raised on. Initialized is raised once, when it is ready.
  virtual ::Engine::Event<>& Initialized() = 0;
  virtual PM::CoreModule::IConfig* Config() = 0;
  virtual PM::CoreModule::ITracking* Tracking() = 0;
  virtual PM::CoreModule::ISystem* System() = 0;
  virtual PM::CoreModule::IGameServices* GameServices() = 0;
  virtual PM::CoreModule::IAds* Ads() = 0;
  virtual PM::CoreModule::ISocial* Social() = 0;
  // None where the platform has no push notifications.
  virtual PM::CoreModule::IPushNotification* PushNotification() { return nullptr; }
};

// The rewarded-video object of a plug-ins service; none without the service
// or its advertisements.
inline PM::CoreModule::IVideo* RewardedVideoOf(IPluginsService* plugins) {
  PM::CoreModule::IAds* ads = plugins ? plugins->Ads() : nullptr;
  return ads ? ads->Video() : nullptr;
}

}  // namespace Orvandel
