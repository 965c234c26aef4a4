#pragma once
// The bridge between the module core's services and the plug-in manager.
//
// Desktop stand-in: there is no plug-in manager on the desktop, so the bridge
// is ready as soon as it starts (Initialized is raised then), its remote
// parameters are always the defaults the caller gives, the build is never in
// store review, analytics events go to the log, the system's touch and
// foreground events are never raised, the device's country is the region of
// its culture ("pl-PL" gives "PL"), rewarded videos are what the plug-in
// manager's backend answers (the desktop one fails each: "no video on
// desktop") and the social network is the desktop's none (PluginsFacebook:
// initialised with the bridge, never logged in). The platform game services
// are the desktop sign-in (an account id from a setting) and the social
// network the desktop's, unless a caller sets others.

#include <map>
#include <memory>
#include <string>

#include "core/services/IPluginsService.h"
#include "engine/core/LifetimeGuard.h"
#include "sdk/plugins/DesktopGameServices.h"
#include "sdk/plugins/PluginsFacebook.h"
#include "sdk/plugins/PluginsPushNotification.h"

namespace PM::CoreModule {

class PluginsConfig : public IConfig {
 public:
  std::string GetParameter(const std::string& key, const std::string& defaultValue) override;
  ::Engine::Event<>& NewConfigDownloaded() override { return newConfigDownloaded_; }
  bool IsInReview() override { return false; }

 private:
  ::Engine::Event<> newConfigDownloaded_;
};

class PluginsTracking : public ITracking {
 public:
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const std::string& propertiesJson) override;
};

class PluginsSystem : public ISystem {
 public:
  ::Engine::Event<>& EnableAllTouches() override { return enableAllTouches_; }
  ::Engine::Event<>& DisableAllTouches() override { return disableAllTouches_; }
  ::Engine::Event<>& BackFromBackground() override { return backFromBackground_; }
  std::string GetDeviceLocalization() override;

 private:
  ::Engine::Event<> enableAllTouches_, disableAllTouches_, backFromBackground_;
};

// The rewarded video over the plug-in manager's facade. Show hands the
// placement to PluginManager::ShowVideoForCoin and passes the facade's answer
// on as one of its own three events; answers that come while it shows
// nothing are not its videos and are dropped.
class PluginsVideo : public IVideo {
 public:
  ~PluginsVideo() override;
  // The plug-in manager's answer for the placement; a change of it since the
  // last ask for the same placement raises AvailabilityChanged.
  bool IsAvailable(const std::string& variant) override;
  ::Engine::Event<bool>& AvailabilityChanged() override { return availabilityChanged_; }
  // Raised with AvailabilityChanged; the source is the plug-in manager.
  ::Engine::Event<const std::string&, bool>& AvailabilityChange() override { return availabilityChange_; }
  // Asks the plug-in manager to cache a video of the placement.
  void Cache(const std::string& variant) override;
  void Show(const std::string& variant) override;
  ::Engine::Event<const std::string&>& ShowingSuccess() override { return showingSuccess_; }
  ::Engine::Event<const std::string&>& ShowingCancel() override { return showingCancel_; }
  ::Engine::Event<const std::string&>& ShowingFail() override { return showingFail_; }

  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  void ListenToFacade();
  void StopListening();
  void OnFacadeSuccess(const std::string& text);
  void OnFacadeCancel(const std::string& text);
  void OnFacadeFail(const std::string& text);
  // The video shown has ended: the next answer belongs to no video.
  bool TakeShowing();

  ::Engine::Event<const std::string&> showingSuccess_, showingCancel_, showingFail_;
  ::Engine::Event<bool> availabilityChanged_;
  ::Engine::Event<const std::string&, bool> availabilityChange_;
  std::map<std::string, bool> lastAvailable_;
  bool showing_ = false;
  ::Engine::LifetimeGuard guard_;
};

class PluginsAds : public IAds {
 public:
  IVideo* Video() override { return &video_; }

 private:
  PluginsVideo video_;
};

// While initialised it relays the tester overlay's reset of the purchases
// as its own ResetInapps.
class PluginsService : public ::Orvandel::IPluginsService {
 public:
  ~PluginsService() override;
  bool IsInitialized() const override { return isInitialized_; }
  void Initialize() override;
  void Deinitialize() override;

  ::Engine::Event<>& Initialized() override { return initialized_; }
  IConfig* Config() override { return &config_; }
  ITracking* Tracking() override { return &tracking_; }
  ISystem* System() override { return &system_; }
  IGameServices* GameServices() override { return gameServices_.get(); }
  IAds* Ads() override { return &ads_; }
  ISocial* Social() override { return &social_; }
  IPushNotification* PushNotification() override { return &pushNotification_; }

  void SetGameServices(std::unique_ptr<IGameServices> gameServices) { gameServices_ = std::move(gameServices); }
  // A desktop stand-in set after the bridge is ready counts as initialised
  // at once.
  void SetFacebook(std::unique_ptr<IFacebook> facebook);
  // The tester asked for the purchases to be reset.
  ::Engine::Event<>& ResetInapps() { return resetInapps_; }

  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  void OnResetInapps();
  void StopRelaying();

  bool isInitialized_ = false;
  bool raisedInitialized_ = false;
  ::Engine::Event<> initialized_;
  PluginsConfig config_;
  PluginsTracking tracking_;
  PluginsSystem system_;
  PluginsAds ads_;
  PluginsSocial social_;
  PluginsPushNotification pushNotification_;
  std::unique_ptr<IGameServices> gameServices_ = std::make_unique<DesktopGameServices>();
  ::Engine::Event<> resetInapps_;
  ::Engine::LifetimeGuard guard_;
};

}  // namespace PM::CoreModule
