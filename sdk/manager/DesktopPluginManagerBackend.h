#pragma once
// The plug-in manager on the desktop, where there are no platform plug-ins:
// ready as soon as it is started. Its local parameters are the document
// resources/PluginManager/local_parameters.json; its remote ones only those
// set for the run (a developer build's --remote-parameter pairs), which
// become its first remote document at the start; every other key answers
// "". No ads (showing one only logs), no rewarded videos unless made with
// watched videos (otherwise none is available and one asked for fails at
// once), no store pages (opening one logs), no native prompts, no push
// notifications, no clipboard, and local notifications kept in a list and
// logged instead of shown. Only the own application counts as installed.
// Its native dialog is an immediate-mode one (DesktopNativePopup). Where a
// frame loop runs, the start also makes the platform engine.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/manager/IPluginManagerBackend.h"
#include "sdk/manager/PlatformParameters.h"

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
  // Answers `key` with `value` from the start on (a developer build's run
  // flag): these pairs are the first remote document.
  void SetRemoteParameter(std::string key, std::string value);
  std::string GetLocalParameter(const std::string& key) override;
  // Sets a local text over the document's (a developer build's run flag).
  void SetLocalParameter(std::string key, std::string value);
  bool IsOwnApplication(const std::string& appId) override;
  void CacheAdWithVariant(const std::string& adVariant) override;
  void ShowCachedAdWithVariant(const std::string& adVariant) override;
  bool IsAnyVideoAdAvaileable(const std::string& variant, bool caching) override;
  void ShowVideoForCoin(const std::string& variant) override;
  void ScheduleGameNotification(const ScheduledNotification& notification) override;
  void ClearGameNotifications() override;
  void SetGameState(PMGameState state) override { gameState_ = state; }
  PMGameState GetGameState() const override { return gameState_; }
  void SetInGameplay(bool inGameplay) override { inGameplay_ = inGameplay; }
  void DisplayAppInStore(const std::string& appId) override;
  void DisplayAppInStore(const std::string& appId, const std::string& campaignId,
                         const std::string& affiliateId) override;
  void DisplayAppReviewPage(const std::string& appId) override;
  void ShowRedeemCodePrompt(const std::string& title, const std::string& message, const std::string& userId) override;
  void RegisterPush() override;
  std::string GetDeviceLocalization() override { return deviceLocalization_; }
  bool CopyToClipboard(const std::string& text) override;
  bool ShowPopup(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons) override;
  void RefreshConfig(const std::map<std::string, std::string>& document) override;

  // The notifications scheduled since the last clear, oldest first.
  const std::vector<ScheduledNotification>& Notifications() const { return notifications_; }
  PMGameState GameState() const { return gameState_; }
  bool InGameplay() const { return inGameplay_; }
  const std::shared_ptr<PlatformParameters>& Parameters() const { return parameters_; }

 private:
  bool started_ = false;
  std::shared_ptr<PlatformParameters> parameters_ = std::make_shared<PlatformParameters>();
  PlatformParameters::Document runRemote_;
  PlatformParameters::Document runLocal_;
  std::string deviceLocalization_;
  bool watchedVideos_ = false;
  std::vector<ScheduledNotification> notifications_;
  PMGameState gameState_ = PMGameState::main_menu;
  bool inGameplay_ = false;
};

}  // namespace PM
