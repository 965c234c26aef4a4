#pragma once
// The plug-in manager's static facade as the game calls it.
//
// Parameters and readiness come from the installed backend (the desktop one
// in the game, a fake in tests): without one, or before it is started, there
// is no plug-in manager, nothing is ready and every parameter is "". The
// ready event is raised once per installed backend; subscribers stay.
// The platform's own events are raised by the backend through the facade.
//
// Review state and analytics go through the module core's plug-ins bridge.
// The platform game services have no achievement call on the desktop, so
// achievement progress is logged and kept here, the last percent per id.
// Main thread.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/manager/IPluginManagerBackend.h"
#include "sdk/manager/PluginManagerTypes.h"

namespace PM {

class PluginManager {
 public:
  // The store: sdk/store/Store.h.
  class Store;

  // Replaces the backend; an empty pointer leaves none. The new backend's
  // readiness raises the ready event again.
  static void SetBackend(std::shared_ptr<IPluginManagerBackend> backend);
  // Starts the installed backend when it has not been started.
  static void StartPluginManager();
  // Called by a backend when it has become ready.
  static void NotifyReady();

  static bool IsPluginManagerReady();
  static ::Engine::Event<>& PluginManagerIsReadyEvent();

  // The key's text in the remote document; "" without a plug-in manager.
  static std::string GetRemoteParameter(std::string_view key);
  // The key's text in the built-in local document; "" without one.
  static std::string GetLocalParameter(const std::string& key);
  // The remote text when not empty, else the local one.
  static std::string GetParameter(const std::string& key);
  static void CacheAdWithVariant(const std::string& adVariant);
  // Shows a cached interstitial of the variant where ads are possible.
  static void ShowCachedAdWithVariant(const std::string& adVariant);
  // False without a plug-in manager.
  static bool IsAnyVideoAdAvaileable(const std::string& variant, bool caching);
  // Every video asked for ends in one of the three video events below; with
  // no plug-in manager to show it, it fails at once.
  static void ShowVideoForCoin(const std::string& variant);
  // fireDate is a local time.
  static void ScheduleGameNotification(const std::string& text, const ::Engine::DateTime& fireDate,
                                       const std::map<std::string, std::string>& parameters);
  static void ClearGameNotifications();
  static void SetGameState(PMGameState state);
  static void SetInGameplay(bool inGameplay);
  // True without a plug-in manager.
  static bool DoIHaveNewestVersion();
  // Unknown without a plug-in manager.
  static PMDeviceType GetDeviceType();
  static void DisplayAppInStore(const std::string& appId);
  // The store page of a promoted application, with the campaign and the
  // affiliate it was promoted under.
  static void DisplayAppInStore(const std::string& appId, const std::string& campaignId,
                                const std::string& affiliateId);
  // Asks the player for a redeem code in a native prompt, titled by the
  // remote "PM_REWARD_TITLE" (else "Redeem Code") with the message
  // "PM_REWARD_MESSAGE" (else "Enter the code to get your reward"), and
  // redeems it for the user; each reward comes as GetRewardSuccessEvent.
  static void GetRewardForCode(const std::string& userId);
  // Registers the device for push notifications where the platform can.
  static void RegisterPush();
  static void DisplayAppReviewPage(const std::string& appId);

  // Raised by the backend.
  static ::Engine::Event<>& DisableAllTouchesEvent();
  static ::Engine::Event<>& EnableAllTouchesEvent();
  static ::Engine::Event<const std::map<std::string, std::string>&>& LaunchAfterLocalNotificationEvent();
  // Once per reward of a redeemed code: the reward's key and value.
  static ::Engine::Event<const std::string&, int>& GetRewardSuccessEvent();
  static ::Engine::Event<>& EndOfAdEvent();
  static ::Engine::Event<>& BackFromBackgroundEvent();
  // The provider tag of the clicked video.
  static ::Engine::Event<const std::string&>& VideoClickedEvent();
  // How a video of ShowVideoForCoin ended: watched to its end, closed by the
  // player, or failed; each with the placement, or why it failed.
  static ::Engine::Event<const std::string&>& VideoSuccessEvent();
  static ::Engine::Event<const std::string&>& VideoCancelEvent();
  static ::Engine::Event<const std::string&>& VideoFailEvent();

  // True for the own application's "appId" and for what the platform finds
  // installed; false without a plug-in manager.
  static bool AppIsInstalled(const std::string& appId);
  // The device's country as two letters; "" without a plug-in manager.
  static std::string GetDeviceLocalization();
  // What SetGameState last said; main_menu without a plug-in manager.
  static PMGameState GetGameState();
  // Raises BackFromBackgroundEvent as if the application had come back from
  // the background; nothing else.
  static void TriggerBackFromBackground();
  // Copies the text to the clipboard where the platform can; false where it
  // cannot (the desktop) and without a plug-in manager.
  static bool CopyToClipboard(const std::string& text);
  // A native dialog with a button per label, in order; the pressed one comes
  // through PopupButtonClickEvent. Nothing without a plug-in manager, and
  // when a dialog cannot be shown the caller goes on without an answer:
  // false then, so that a caller waiting for one can end its wait.
  static bool ShowPopup(const std::string& title, const std::string& message, const std::string& button);
  static bool ShowPopup(const std::string& title, const std::string& message, const std::vector<std::string>& buttons);
  static ::Engine::Event<const std::string&>& PopupButtonClickEvent();
  // Applies the document as newly received parameters, unless one is being
  // read just then (the request is dropped with a log line).
  static void RefreshConfig(const std::map<std::string, std::string>& document);
  static bool IsGoodDevice(bool showDescription);
  // Sets the screen's resolution, then lets the plug-in manager's tools
  // recompute their sizes.
  static void SetResolution(int width, int height, bool fullScreen, int refreshRate);
  // The device int "PM_BACKGROUND_AD_ACTIVE" is 1 (also when absent).
  static bool IsBackgroundAdActive();
  static ::Engine::Event<const std::string&>& InterstitialClickedEvent();
  static ::Engine::Event<int>& VideoWatchedWithSuccessEvent();
  static ::Engine::Event<>& VideoWatchingCancelledEvent();
  static ::Engine::Event<>& FailWhileWathchingVideoEvent();

  // True while the bridge's configuration says this build is under store review.
  static bool IsInReview();
  // An analytics event without parameters, through the bridge's tracking.
  static void LogEvent(const std::string& eventName);
  // With its parameters, as a JSON object of texts.
  static void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters);
  static void ReportAchievement(const std::string& achievementId, float percent);

  // After a real-money purchase: from then on no interstitials, banners or
  // background ads (the device int AdsBlockedKey is 1).
  static constexpr const char* AdsBlockedKey = "PM_BLOCK_ADS_AFTER_INAPP";
  static void BlockAdsAfterBuyingInapp();

  // The last percent reported for the achievement in this run.
  static std::optional<float> ReportedAchievement(const std::string& achievementId);
};

}  // namespace PM
