#pragma once
// The plug-in manager on the desktop, where there are no platform plug-ins:
// ready as soon as it is started, with no remote parameters but those set
// for the run (every other key answers "", as the module core's plug-ins
// bridge does), no local parameters, no ads
// (showing one only logs), no rewarded videos unless made with watched
// videos (otherwise none is available and one asked for fails at once), no
// store pages, no native prompts, no push notifications, and local
// notifications kept in a list and logged instead of shown.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/manager/IPluginManagerBackend.h"

namespace PM {

class DesktopPluginManagerBackend : public IPluginManagerBackend {
 public:
  // With watchedVideos a rewarded video is always available and counts as
  // watched to the end as soon as it is shown, the way the development store
  // grants a purchase at once: a desktop player can earn what a video pays.
  explicit DesktopPluginManagerBackend(bool watchedVideos = false) : watchedVideos_(watchedVideos) {}

  void Start() override;
  bool IsStarted() const override { return started_; }
  bool IsReady() const override { return started_; }
  std::string GetRemoteParameter(std::string_view key) override;
  // Answers `key` with `value` from now on (a test build's run flag).
  void SetRemoteParameter(std::string key, std::string value);
  std::string GetLocalParameter(const std::string&) override { return {}; }
  void CacheAdWithVariant(const std::string& adVariant) override;
  void ShowCachedAdWithVariant(const std::string& adVariant) override;
  bool IsAnyVideoAdAvaileable(const std::string& variant, bool caching) override;
  void ShowVideoForCoin(const std::string& variant) override;
  void ScheduleGameNotification(const ScheduledNotification& notification) override;
  void ClearGameNotifications() override;
  void SetGameState(PMGameState state) override { gameState_ = state; }
  void SetInGameplay(bool inGameplay) override { inGameplay_ = inGameplay; }
  void DisplayAppInStore(const std::string& appId) override;
  void DisplayAppReviewPage(const std::string& appId) override;
  void ShowRedeemCodePrompt(const std::string& title, const std::string& message, const std::string& userId) override;
  void RegisterPush() override;

  // The notifications scheduled since the last clear, oldest first.
  const std::vector<ScheduledNotification>& Notifications() const { return notifications_; }
  PMGameState GameState() const { return gameState_; }
  bool InGameplay() const { return inGameplay_; }

 private:
  bool started_ = false;
  std::map<std::string, std::string, std::less<>> remoteParameters_;
  bool watchedVideos_ = false;
  std::vector<ScheduledNotification> notifications_;
  PMGameState gameState_ = PMGameState::main_menu;
  bool inGameplay_ = false;
};

}  // namespace PM
