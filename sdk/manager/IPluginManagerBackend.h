#pragma once
// What the plug-in manager's static facade needs of the platform part behind
// it: starting it, whether it is ready, its two parameter documents, ads,
// local notifications, the store pages, the redeem-code prompt, push
// registration and the device. The later members
// answer as a platform without those plug-ins does unless overridden. One
// backend is installed at a time (the desktop one in the game, a fake in
// tests); a backend that becomes ready tells the facade through
// PluginManager::NotifyReady, inside Start or later. Main thread.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/manager/PluginManagerTypes.h"

namespace PM {

class IPluginManagerBackend {
 public:
  virtual ~IPluginManagerBackend() = default;

  // Creates and initialises the platform part; called at most once per
  // backend, by PluginManager::StartPluginManager.
  virtual void Start() = 0;
  // The plug-in manager exists (has been started).
  virtual bool IsStarted() const = 0;
  // Its parameter document has been read (or the read failed) and its
  // platform part has initialised.
  virtual bool IsReady() const = 0;
  // The key's text in the merged remote document, in the built-in local one;
  // "" when the document or the key is missing. The remote key is a view:
  // tuning reads name literal keys and should not build a string per read.
  virtual std::string GetRemoteParameter(std::string_view key) = 0;
  virtual std::string GetLocalParameter(const std::string& key) = 0;
  virtual void CacheAdWithVariant(const std::string& adVariant) = 0;
  // Interstitials and rewarded videos. A shown video ends by the backend
  // raising one of the facade's video events (PluginManager::VideoSuccessEvent
  // and its cancel and fail forms).
  virtual void ShowCachedAdWithVariant(const std::string& /*adVariant*/) {}
  virtual bool IsAnyVideoAdAvaileable(const std::string& /*variant*/, bool /*caching*/) { return false; }
  virtual void ShowVideoForCoin(const std::string& /*variant*/) {}
  // Local notifications.
  virtual void ScheduleGameNotification(const ScheduledNotification& /*notification*/) {}
  virtual void ClearGameNotifications() {}
  // What the game is doing, for the ad rules.
  virtual void SetGameState(PMGameState /*state*/) {}
  virtual void SetInGameplay(bool /*inGameplay*/) {}
  virtual PMGameState GetGameState() const { return PMGameState::main_menu; }
  // The application is at least the store's current version.
  virtual bool DoIHaveNewestVersion() { return true; }
  virtual PMDeviceType GetDeviceType() const { return PMDeviceType::Unknown; }
  // The application's store page and its review page.
  virtual void DisplayAppInStore(const std::string& /*appId*/) {}
  virtual void DisplayAppReviewPage(const std::string& /*appId*/) {}
  virtual void DisplayAppInStore(const std::string& appId, const std::string& /*campaignId*/,
                                 const std::string& /*affiliateId*/) {
    DisplayAppInStore(appId);
  }
  // The native prompt with one text field; the code entered is redeemed for
  // the user, each reward raised through PluginManager::GetRewardSuccessEvent.
  virtual void ShowRedeemCodePrompt(const std::string& /*title*/, const std::string& /*message*/,
                                    const std::string& /*userId*/) {}
  // Registers the device for push notifications.
  virtual void RegisterPush() {}
  // Whether another application with that store id is installed (the
  // facade answers the own "appId" itself).
  virtual bool AppIsInstalled(const std::string& /*appId*/) { return false; }
  // Whether the id is the local "appId" (never when that is empty). Asked
  // for every promoted application, so a backend holding its parameters
  // compares in place.
  virtual bool IsOwnApplication(const std::string& appId) {
    const std::string own = GetLocalParameter("appId");
    return !own.empty() && own == appId;
  }
  // The device's country as two letters; "" when unknown.
  virtual std::string GetDeviceLocalization() { return {}; }
  virtual bool CopyToClipboard(const std::string& /*text*/) { return false; }
  // A native dialog; its answer comes as PluginManager::PopupButtonClickEvent.
  // False when it could not be shown (a backend without dialogs).
  virtual bool ShowPopup(const std::string& /*title*/, const std::string& /*message*/,
                         const std::vector<std::string>& /*buttons*/) {
    return false;
  }
  // A parameter document to apply as newly received.
  virtual void RefreshConfig(const std::map<std::string, std::string>& /*document*/) {}
};

}  // namespace PM
