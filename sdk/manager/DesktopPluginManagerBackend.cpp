/*
 * Answers the plug-in manager's requests on the desktop, mostly by logging them. Start divides its
 * life in two: before it, parameters come from the run's own pairs, and after it from parameters_,
 * into which Start has loaded the local document and those pairs. When an engine runtime exists,
 * remote documents go through the PlatformPluginManager; otherwise they are pushed into
 * parameters_ here. Results such as a video's outcome are raised as events before the call
 * returns.
 */
#include "sdk/manager/DesktopPluginManagerBackend.h"

#include <string>

#include "core/logging/Log.h"
#include "engine/core/Runtime.h"
#include "sdk/config/RemoteConfig.h"
#include "sdk/manager/NativePopup.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/plugins/PMIOSApplicationInfo.h"
#include "sdk/utilities/PMNativeUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

std::string DesktopPluginManagerBackend::GetRemoteParameter(std::string_view key) {
  // Until Start hands the pairs over, parameters_ does not hold them, so they are looked up
  // directly; an unknown key gives an empty text.
  if (!started_) {
    const auto found = runRemote_.find(key);
    return found != runRemote_.end() ? found->second : std::string();
  }
  std::string value = parameters_->RemoteParameter(key);
  if (value.empty() && QZLogger::DEBUG())
    QZLogger::Info("PluginManager: no remote parameter " + std::string(key), LogPriority::Low);
  return value;
}

// Meant to be called before Start, which passes the pairs on; a later value for the same key
// replaces the earlier one.
void DesktopPluginManagerBackend::SetRemoteParameter(std::string key, std::string value) {
  runRemote_[std::move(key)] = std::move(value);
}

std::string DesktopPluginManagerBackend::GetLocalParameter(const std::string& key) {
  if (!started_) {
    const auto found = runLocal_.find(key);
    return found != runLocal_.end() ? found->second : std::string();
  }
  // Tested apart from the value, so a key that is present with an empty text gives no warning.
  if (!parameters_->Local().contains(key)) {
    if (QZLogger::DEBUG()) QZLogger::Warning("PluginManager: no local parameter " + key);
    return {};
  }
  return parameters_->LocalParameter(key);
}

void DesktopPluginManagerBackend::SetLocalParameter(std::string key, std::string value) {
  // Has to come before the next line, which moves key and value away. The pair is also kept in
  // runLocal_, so a start that follows writes it again.
  if (started_) parameters_->SetLocalParameter(key, value);
  runLocal_[std::move(key)] = std::move(value);
}

bool DesktopPluginManagerBackend::IsOwnApplication(const std::string& appId) {
  const PlatformParameters::Document& local = started_ ? parameters_->Local() : runLocal_;
  const auto own = local.find(std::string_view("appId"));
  // A missing or empty own id matches nothing, so an empty appId is not taken for the own
  // application.
  return own != local.end() && !own->second.empty() && own->second == appId;
}

void DesktopPluginManagerBackend::Start() {
  // Set first, so parameters asked for during the rest of the start are answered from parameters_,
  // and IsReady is already true when the ready notice goes out.
  started_ = true;
  // Quiet unless the SDK logs: a build without the document runs on "".
  if (const std::string problem = parameters_->ReadLocalDocument(); !problem.empty())
    QZLogger::Warning("PluginManager: " + problem);
  // After the document has been read, so the run's texts are the last written for their keys. It
  // also precedes the lookup of xmlUrl, which a run can thus override.
  for (const auto& [key, value] : runLocal_) parameters_->SetLocalParameter(key, value);
  // The document address is chosen as the start reads it, so a tester's
  // single-use next-launch address is spent on this launch (the device's
  // preferences need a running engine).
  RemoteConfig::SetConfiguredUrl(parameters_->LocalParameter("xmlUrl"));
  if (::Engine::Runtime::Current()) QZLogger::Info("Remote config url: " + RemoteConfig::XmlUrl());
  deviceLocalization_ = PMNativeUtils::GetDeviceCountryCode();
  // Stays null without a runtime; the steps below then skip the engine or work on parameters_
  // directly.
  PlatformPluginManager* engine =
      ::Engine::Runtime::Current() ? PlatformPluginManager::Create(parameters_) : nullptr;
  if (engine) engine->Initialize();
  ::Orvandel::Log::Info(watchedVideos_ ? "Plug-in manager started (desktop: no remote parameters, videos count as watched)"
                                       : "Plug-in manager started (desktop: no remote parameters)");
  // The run's pairs are the first remote document, applied as one that
  // had been downloaded.
  if (!runRemote_.empty()) {
    if (engine) {
      engine->ApplyRemoteDocument(runRemote_);
    } else {
      parameters_->PushRemoteDocument(runRemote_);
    }
  }
  PMIOSApplicationInfo::UpdateRegisteredApps();
  // Sent after the run's remote pairs have been handed over, so a listener does not come before
  // them. The engine gets its own notice last.
  PluginManager::NotifyReady();
  if (engine) engine->OnPluginManagerIsReady();
}

void DesktopPluginManagerBackend::CacheAdWithVariant(const std::string& adVariant) {
  // Watched videos need no caching either.
  if (watchedVideos_) return;
  ::Orvandel::Log::Info([&] { return "No ads on the desktop; nothing cached for variant '" + adVariant + "'"; });
}

void DesktopPluginManagerBackend::ShowCachedAdWithVariant(const std::string& adVariant) {
  ::Orvandel::Log::Info([&] { return "No ads on the desktop; nothing shown for variant '" + adVariant + "'"; });
}

// Neither the variant nor the caching flag matters; the constructor's choice decides alone.
bool DesktopPluginManagerBackend::IsAnyVideoAdAvaileable(const std::string&, bool) { return watchedVideos_; }

// Raises exactly one of the two events per call. The success event carries the variant, the
// failure event a reason.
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
  // Entries stay after their fire date has passed; only ClearGameNotifications removes them.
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
  // Comes after the log line, which reads the list's size; cleared earlier, it would report 0
  // dropped.
  notifications_.clear();
}

void DesktopPluginManagerBackend::DisplayAppInStore(const std::string& appId) {
  ::Orvandel::Log::Info([&] { return "No store on the desktop; the page of '" + appId + "' is not opened"; });
}

void DesktopPluginManagerBackend::DisplayAppInStore(const std::string& appId, const std::string& campaignId,
                                                    const std::string&) {
  ::Orvandel::Log::Info("PluginManager: store page " + appId + ", campaign " + campaignId);
}

bool DesktopPluginManagerBackend::CopyToClipboard(const std::string&) {
  QZLogger::Warning("Copy to clipboard does not work in the DLL Release of QZSDK");
  return false;
}

bool DesktopPluginManagerBackend::ShowPopup(const std::string& title, const std::string& message,
                                            const std::vector<std::string>& buttons) {
  return NativePopup::Current().ShowPopup(title, message, buttons);
}

// Takes one of three ways. An existing engine gets the document and this function raises no event
// itself. Without one, a document that arrives during loading is dropped rather than queued, so
// the caller has to send it again. Otherwise it is stored here and the change is announced.
void DesktopPluginManagerBackend::RefreshConfig(const std::map<std::string, std::string>& document) {
  PlatformParameters::Document received(document.begin(), document.end());
  if (auto* engine = PlatformPluginManager::Instance()) {
    engine->RefreshConfig(received);
    return;
  }
  if (parameters_->IsLoading()) {
    QZLogger::Info("RefreshConfig not available at this moment, try later");
    return;
  }
  // Stored before the event is raised, so listeners that read parameters in response find the new
  // document.
  parameters_->PushRemoteDocument(std::move(received));
  PlatformPluginManager::ConfigurationWasChangedEvent().Raise();
}

void DesktopPluginManagerBackend::DisplayAppReviewPage(const std::string& appId) {
  ::Orvandel::Log::Info([&] { return "No store on the desktop; the review page of '" + appId + "' is not opened"; });
}

// Only the title reaches the log; the message and user id are ignored, and no result is reported
// back.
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
