#pragma once
// A plug-in manager for tests: installed as the facade's backend while it
// lives, already started unless told otherwise (Start then starts it), ready
// unless told otherwise, answering from the
// remote and local texts it holds and recording every remote key fetched,
// and the ads, notifications, game states, store pages, redeem prompts,
// push registrations, dialogs and refreshed documents asked of it; the
// applications in installedApps count as installed.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/manager/PluginManager.h"

namespace Quenthal::Testing {

class RemoteParametersFake : public PM::IPluginManagerBackend {
 public:
  RemoteParametersFake() {
    // The facade holds a pointer that owns nothing; this object outlives it.
    PM::PluginManager::SetBackend(std::shared_ptr<PM::IPluginManagerBackend>(std::shared_ptr<void>(), this));
  }
  ~RemoteParametersFake() override { PM::PluginManager::SetBackend(nullptr); }
  RemoteParametersFake(const RemoteParametersFake&) = delete;
  RemoteParametersFake& operator=(const RemoteParametersFake&) = delete;

  // Becoming ready raises the facade's ready event.
  void SetReady(bool ready) {
    ready_ = ready;
    if (ready) PM::PluginManager::NotifyReady();
  }
  // Whether the remote key has been fetched.
  bool Fetched(const std::string& key) const {
    for (const auto& k : fetched)
      if (k == key) return true;
    return false;
  }

  void Start() override {
    ++starts;
    started = true;
  }
  bool IsStarted() const override { return started; }
  bool IsReady() const override { return ready_; }
  std::string GetRemoteParameter(std::string_view key) override {
    if (recordFetched) fetched.emplace_back(key);
    auto it = remote.find(key);
    return it == remote.end() ? std::string() : it->second;
  }
  std::string GetLocalParameter(const std::string& key) override {
    auto it = local.find(key);
    return it == local.end() ? std::string() : it->second;
  }
  void CacheAdWithVariant(const std::string& adVariant) override { cachedAdVariants.push_back(adVariant); }
  void ShowCachedAdWithVariant(const std::string& adVariant) override { shownAdVariants.push_back(adVariant); }
  bool IsAnyVideoAdAvaileable(const std::string&, bool) override { return videoAvailable; }
  void ShowVideoForCoin(const std::string& variant) override { shownVideoVariants.push_back(variant); }
  void ScheduleGameNotification(const PM::ScheduledNotification& notification) override {
    notifications.push_back(notification);
  }
  void ClearGameNotifications() override { notifications.clear(); }
  void SetGameState(PM::PMGameState state) override { gameStates.push_back(state); }
  PM::PMGameState GetGameState() const override {
    return gameStates.empty() ? PM::PMGameState::main_menu : gameStates.back();
  }
  void SetInGameplay(bool value) override { inGameplay = value; }
  bool DoIHaveNewestVersion() override { return newestVersion; }
  PM::PMDeviceType GetDeviceType() const override { return deviceType; }
  void DisplayAppInStore(const std::string& appId) override { storePages.push_back(appId); }
  void DisplayAppInStore(const std::string& appId, const std::string& campaignId, const std::string&) override {
    storePages.push_back(appId);
    storeCampaigns.push_back(campaignId);
  }
  bool AppIsInstalled(const std::string& appId) override { return installedApps.contains(appId); }
  std::string GetDeviceLocalization() override { return deviceLocalization; }
  bool ShowPopup(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons) override {
    if (popupsFail) return false;
    popups.push_back({title, message, buttons});
    return true;
  }
  void RefreshConfig(const std::map<std::string, std::string>& document) override {
    refreshedConfigs.push_back(document);
  }
  void DisplayAppReviewPage(const std::string& appId) override { reviewPages.push_back(appId); }
  void ShowRedeemCodePrompt(const std::string& title, const std::string& message, const std::string& userId) override {
    redeemPrompts.push_back({title, message, userId});
  }
  void RegisterPush() override { ++pushRegistrations; }

  // Ordered by std::less<> so that a key is found from its view, without a
  // string made for it.
  using Document = std::map<std::string, std::string, std::less<>>;
  Document remote;
  std::map<std::string, std::string> local;
  // The remote keys asked for, in order (while recordFetched).
  std::vector<std::string> fetched;
  bool recordFetched = true;
  std::vector<std::string> cachedAdVariants;
  std::vector<std::string> shownAdVariants;
  std::vector<std::string> shownVideoVariants;
  bool videoAvailable = false;
  std::vector<PM::ScheduledNotification> notifications;
  std::vector<PM::PMGameState> gameStates;
  bool inGameplay = false;
  bool newestVersion = true;
  PM::PMDeviceType deviceType = PM::PMDeviceType::Unknown;
  std::vector<std::string> storePages;
  std::vector<std::string> storeCampaigns;
  std::set<std::string> installedApps;
  std::string deviceLocalization;
  struct Popup {
    std::string title, message;
    std::vector<std::string> buttons;
    bool operator==(const Popup&) const = default;
  };
  std::vector<Popup> popups;
  // Set: every dialog is refused, as by a platform that cannot show one.
  bool popupsFail = false;
  std::vector<std::map<std::string, std::string>> refreshedConfigs;
  std::vector<std::string> reviewPages;
  struct RedeemPrompt {
    std::string title, message, userId;
    bool operator==(const RedeemPrompt&) const = default;
  };
  std::vector<RedeemPrompt> redeemPrompts;
  int pushRegistrations = 0;
  int starts = 0;
  bool started = true;

 private:
  bool ready_ = true;
};

}  // namespace Quenthal::Testing
