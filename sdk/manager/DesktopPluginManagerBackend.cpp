#include "sdk/manager/DesktopPluginManagerBackend.h"

#include <string>

#include "core/logging/Log.h"
#include "sdk/manager/PluginManager.h"

namespace PM {

std::string DesktopPluginManagerBackend::GetRemoteParameter(std::string_view key) {
  const auto found = remoteParameters_.find(key);
  return found != remoteParameters_.end() ? found->second : std::string();
}

void DesktopPluginManagerBackend::SetRemoteParameter(std::string key, std::string value) {
  remoteParameters_[std::move(key)] = std::move(value);
}

void DesktopPluginManagerBackend::Start() {
  started_ = true;
  ::Orvandel::Log::Info(watchedVideos_ ? "Plug-in manager started (desktop: no remote parameters, videos count as watched)"
                                       : "Plug-in manager started (desktop: no remote parameters)");
  PluginManager::NotifyReady();
}

void DesktopPluginManagerBackend::CacheAdWithVariant(const std::string& adVariant) {
  // Watched videos need no caching either.
  if (watchedVideos_) return;
  ::Orvandel::Log::Info([&] { return "No ads on the desktop; nothing cached for variant '" + adVariant + "'"; });
}

void DesktopPluginManagerBackend::ShowCachedAdWithVariant(const std::string& adVariant) {
  ::Orvandel::Log::Info([&] { return "No ads on the desktop; nothing shown for variant '" + adVariant + "'"; });
}

bool DesktopPluginManagerBackend::IsAnyVideoAdAvaileable(const std::string&, bool) { return watchedVideos_; }

void DesktopPluginManagerBackend::ShowVideoForCoin(const std::string& variant) {
  if (watchedVideos_) {
    ::Orvandel::Log::Info([&] { return "Rewarded video for variant '" + variant + "' counted as watched (desktop)"; });
    // Answered before returning, as the failure below is: callers set their
    // callback before they ask.
    PluginManager::VideoSuccessEvent().Raise(variant);
    return;
  }
  ::Orvandel::Log::Info([&] { return "No videos on the desktop; nothing shown for variant '" + variant + "'"; });
  // The player is waiting for the video's result: it fails at once.
  PluginManager::VideoFailEvent().Raise("no video on desktop");
}

void DesktopPluginManagerBackend::ScheduleGameNotification(const ScheduledNotification& notification) {
  notifications_.push_back(notification);
  ::Orvandel::Log::Info([&] {
    return "Local notification for " + notification.fireDate.ToString("yyyy-MM-dd HH:mm:ss") + " kept: " +
           notification.text;
  });
}

void DesktopPluginManagerBackend::ClearGameNotifications() {
  ::Orvandel::Log::Info([&] {
    return "Local notifications cleared (" + std::to_string(notifications_.size()) + " dropped)";
  });
  notifications_.clear();
}

void DesktopPluginManagerBackend::DisplayAppInStore(const std::string& appId) {
  ::Orvandel::Log::Info([&] { return "No store on the desktop; the page of '" + appId + "' is not opened"; });
}

void DesktopPluginManagerBackend::DisplayAppReviewPage(const std::string& appId) {
  ::Orvandel::Log::Info([&] { return "No store on the desktop; the review page of '" + appId + "' is not opened"; });
}

void DesktopPluginManagerBackend::ShowRedeemCodePrompt(const std::string& title, const std::string&,
                                                       const std::string&) {
  ::Orvandel::Log::Info([&] { return "No native prompt on the desktop; '" + title + "' is not shown"; });
}

// Written under the SDK's own category, so the log's configuration for it
// decides whether the line is seen.
void DesktopPluginManagerBackend::RegisterPush() {
  ::Orvandel::Log::Info("RegisterPush NOT IMPLEMENTED ON THIS PLATFORM");
}

}  // namespace PM
