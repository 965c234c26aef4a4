/*
 * Forwards the game's static calls to one installed backend and holds the events through which
 * answers come back. Each forwarding call asks Started() for the backend afresh and, when it gets
 * null, does nothing or returns a fixed fallback, so callers need no check of their own. A backend
 * has to be installed with SetBackend and then started before calls reach it; once it is ready it
 * calls NotifyReady, which raises the ready event. Review state, analytics and achievement reports
 * depend on the core's plug-ins bridge instead and work without a backend. Shared state sits in
 * function-local statics with no lock around it.
 */
#include "sdk/manager/PluginManager.h"

#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/services/IPluginsService.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/Screen.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/utilities/DeviceInfo.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {
namespace {

// Built on first use and shared by ReportAchievement, ReportedAchievement and the reset handler.
// The reference gives direct access to the map, so a change through it is seen by the others.
std::map<std::string, float>& Achievements() {
  static std::map<std::string, float> reported;
  return reported;
}

// A plain function, so that its address can be handed to the core as a reset handler. Clearing an
// already empty map changes nothing, so a repeated run has no further effect.
void ForgetAchievements() { Achievements().clear(); }

// raisedReady belongs to the backend stored beside it, so the two have to change together.
struct BackendState {
  std::shared_ptr<IPluginManagerBackend> backend;
  bool raisedReady = false;
};

BackendState& Backend() {
  static BackendState state;
  return state;
}

// The backend when a plug-in manager exists.
IPluginManagerBackend* Started() {
  // An installed backend that is not started yet counts as absent. The returned pointer does not
  // own the backend: use it within the call and don't store it, since SetBackend can drop the last
  // reference.
  auto& backend = Backend().backend;
  return backend && backend->IsStarted() ? backend.get() : nullptr;
}

}  // namespace

void PluginManager::SetBackend(std::shared_ptr<IPluginManagerBackend> backend) {
  // Drops the facade's share of the previous backend, which is destroyed here if nobody else holds
  // it. Neither backend is started or stopped by the swap, so StartPluginManager has to follow for
  // the new one.
  Backend().backend = std::move(backend);
  Backend().raisedReady = false;
}

void PluginManager::StartPluginManager() {
  auto& backend = Backend().backend;
  if (!backend) {
    ::Orvandel::Log::Warning("PluginManager: no backend is installed; there is no plug-in manager to start.");
    return;
  }
  if (!backend->IsStarted()) backend->Start();
}

// The backend must already answer true to IsReady when it calls this. A call made too early is
// ignored without using up the one raise, so a later call still gets through.
void PluginManager::NotifyReady() {
  BackendState& state = Backend();
  if (state.raisedReady || !IsPluginManagerReady()) return;
  // Set before raising, so that a handler which leads back here returns at the check above instead
  // of raising the event again.
  state.raisedReady = true;
  PluginManagerIsReadyEvent().Raise();
}

bool PluginManager::IsPluginManagerReady() {
  auto* backend = Started();
  return backend && backend->IsReady();
}

::Engine::Event<>& PluginManager::PluginManagerIsReadyEvent() {
  // One event for the whole process, built at the first call, so handlers can subscribe before any
  // backend exists. The other event accessors follow the same pattern.
  static ::Engine::Event<> event;
  return event;
}

std::string PluginManager::GetRemoteParameter(std::string_view key) {
  auto* backend = Started();
  return backend ? backend->GetRemoteParameter(key) : std::string();
}

std::string PluginManager::GetLocalParameter(const std::string& key) {
  auto* backend = Started();
  return backend ? backend->GetLocalParameter(key) : std::string();
}

std::string PluginManager::GetParameter(const std::string& key) {
  std::string remote = GetRemoteParameter(key);
  // Only emptiness decides: a remote "0" wins over a local "5", while a remote "" gives "5". An
  // empty remote text therefore cannot blank out a local value.
  return remote.empty() ? GetLocalParameter(key) : remote;
}

void PluginManager::CacheAdWithVariant(const std::string& adVariant) {
  if (auto* backend = Started()) backend->CacheAdWithVariant(adVariant);
}

void PluginManager::ShowCachedAdWithVariant(const std::string& adVariant) {
  if (auto* backend = Started()) backend->ShowCachedAdWithVariant(adVariant);
}

bool PluginManager::IsAnyVideoAdAvaileable(const std::string& variant, bool caching) {
  auto* backend = Started();
  return backend && backend->IsAnyVideoAdAvaileable(variant, caching);
}

// A missing manager is reported from inside this call, so VideoFailEvent handlers can run before
// it returns. Subscribe before asking for the video.
void PluginManager::ShowVideoForCoin(const std::string& variant) {
  auto* backend = Started();
  if (!backend) {
    // Nobody else would ever answer: the caller must not wait for good.
    VideoFailEvent().Raise("no plug-in manager");
    return;
  }
  backend->ShowVideoForCoin(variant);
}

void PluginManager::ScheduleGameNotification(const std::string& text, const ::Engine::DateTime& fireDate,
                                             const std::map<std::string, std::string>& parameters) {
  // The braces fill the notification by position, in the order text, time, parameters.
  if (auto* backend = Started()) backend->ScheduleGameNotification({text, fireDate, parameters});
}

void PluginManager::ClearGameNotifications() {
  if (auto* backend = Started()) backend->ClearGameNotifications();
}

void PluginManager::SetGameState(PMGameState state) {
  if (auto* backend = Started()) backend->SetGameState(state);
}

void PluginManager::SetInGameplay(bool inGameplay) {
  if (auto* backend = Started()) backend->SetInGameplay(inGameplay);
}

bool PluginManager::DoIHaveNewestVersion() {
  auto* backend = Started();
  // The fallback is true here, while the other yes/no queries to the backend fall back to false.
  return !backend || backend->DoIHaveNewestVersion();
}

PMDeviceType PluginManager::GetDeviceType() {
  auto* backend = Started();
  return backend ? backend->GetDeviceType() : PMDeviceType::Unknown;
}

void PluginManager::DisplayAppInStore(const std::string& appId) {
  if (auto* backend = Started()) backend->DisplayAppInStore(appId);
}

void PluginManager::DisplayAppInStore(const std::string& appId, const std::string& campaignId,
                                      const std::string& affiliateId) {
  if (auto* backend = Started()) backend->DisplayAppInStore(appId, campaignId, affiliateId);
}

bool PluginManager::AppIsInstalled(const std::string& appId) {
  auto* backend = Started();
  if (!backend) return false;
  // The own id is tested first, and a match ends the check without asking the platform.
  return backend->IsOwnApplication(appId) || backend->AppIsInstalled(appId);
}

std::string PluginManager::GetDeviceLocalization() {
  auto* backend = Started();
  return backend ? backend->GetDeviceLocalization() : std::string();
}

PMGameState PluginManager::GetGameState() {
  auto* backend = Started();
  return backend ? backend->GetGameState() : PMGameState::main_menu;
}

void PluginManager::TriggerBackFromBackground() {
  if (QZLogger::DEBUG()) QZLogger::Info("Trigger BackFromBackgroundEvent");
  BackFromBackgroundEvent().Raise();
}

bool PluginManager::CopyToClipboard(const std::string& text) {
  auto* backend = Started();
  return backend && backend->CopyToClipboard(text);
}

bool PluginManager::ShowPopup(const std::string& title, const std::string& message, const std::string& button) {
  // The explicit vector type selects the overload below. Passing the plain string on would call
  // this overload again without end.
  return ShowPopup(title, message, std::vector<std::string>{button});
}

bool PluginManager::ShowPopup(const std::string& title, const std::string& message,
                              const std::vector<std::string>& buttons) {
  auto* backend = Started();
  return backend && backend->ShowPopup(title, message, buttons);
}

::Engine::Event<const std::string&>& PluginManager::PopupButtonClickEvent() {
  static ::Engine::Event<const std::string&> event;
  return event;
}

void PluginManager::RefreshConfig(const std::map<std::string, std::string>& document) {
  if (auto* backend = Started()) backend->RefreshConfig(document);
}

bool PluginManager::IsGoodDevice(bool showDescription) { return DeviceInfo::IsGoodDevice(showDescription); }

void PluginManager::SetResolution(int width, int height, bool, int) {
  ::Engine::Screen::SetResolution(width, height);
  PlatformPluginManager::RecalculateScreenSizes();
}

// Exactly 1 counts as active: a stored 0 or 2 gives false, and a missing key reads as the default
// 1.
bool PluginManager::IsBackgroundAdActive() { return ::Engine::PlayerPrefs::GetInt("PM_BACKGROUND_AD_ACTIVE", 1) == 1; }

::Engine::Event<const std::string&>& PluginManager::InterstitialClickedEvent() {
  static ::Engine::Event<const std::string&> event;
  return event;
}

::Engine::Event<int>& PluginManager::VideoWatchedWithSuccessEvent() {
  static ::Engine::Event<int> event;
  return event;
}

::Engine::Event<>& PluginManager::VideoWatchingCancelledEvent() {
  static ::Engine::Event<> event;
  return event;
}

::Engine::Event<>& PluginManager::FailWhileWathchingVideoEvent() {
  static ::Engine::Event<> event;
  return event;
}

void PluginManager::GetRewardForCode(const std::string& userId) {
  auto* backend = Started();
  if (!backend) return;
  // Both texts are read from the remote document alone, not through GetParameter, so a local entry
  // under these keys has no effect. Each falls back separately: a remote title with no remote
  // message is shown with the built-in message.
  std::string title = backend->GetRemoteParameter("PM_REWARD_TITLE");
  std::string message = backend->GetRemoteParameter("PM_REWARD_MESSAGE");
  backend->ShowRedeemCodePrompt(title.empty() ? "Redeem Code" : title,
                                message.empty() ? "Enter the code to get your reward" : message, userId);
}

void PluginManager::RegisterPush() {
  if (auto* backend = Started()) backend->RegisterPush();
}

void PluginManager::DisplayAppReviewPage(const std::string& appId) {
  if (auto* backend = Started()) backend->DisplayAppReviewPage(appId);
}

::Engine::Event<>& PluginManager::DisableAllTouchesEvent() {
  static ::Engine::Event<> event;
  return event;
}

::Engine::Event<>& PluginManager::EnableAllTouchesEvent() {
  static ::Engine::Event<> event;
  return event;
}

::Engine::Event<const std::map<std::string, std::string>&>& PluginManager::LaunchAfterLocalNotificationEvent() {
  static ::Engine::Event<const std::map<std::string, std::string>&> event;
  return event;
}

::Engine::Event<const std::string&, int>& PluginManager::GetRewardSuccessEvent() {
  static ::Engine::Event<const std::string&, int> event;
  return event;
}

::Engine::Event<>& PluginManager::EndOfAdEvent() {
  static ::Engine::Event<> event;
  return event;
}

::Engine::Event<>& PluginManager::BackFromBackgroundEvent() {
  static ::Engine::Event<> event;
  return event;
}

::Engine::Event<const std::string&>& PluginManager::VideoClickedEvent() {
  static ::Engine::Event<const std::string&> event;
  return event;
}

::Engine::Event<const std::string&>& PluginManager::VideoSuccessEvent() {
  static ::Engine::Event<const std::string&> event;
  return event;
}

::Engine::Event<const std::string&>& PluginManager::VideoCancelEvent() {
  static ::Engine::Event<const std::string&> event;
  return event;
}

::Engine::Event<const std::string&>& PluginManager::VideoFailEvent() {
  static ::Engine::Event<const std::string&> event;
  return event;
}

bool PluginManager::IsInReview() {
  // The bridge and its configuration may each be missing; either gap gives false.
  auto* plugins = ::Orvandel::Core::Plugins();
  auto* config = plugins ? plugins->Config() : nullptr;
  return config && config->IsInReview();
}

void PluginManager::LogEvent(const std::string& eventName) {
  auto* plugins = ::Orvandel::Core::Plugins();
  if (auto* tracking = plugins ? plugins->Tracking() : nullptr) tracking->LogEvent(eventName);
}

void PluginManager::LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
  // The tracking service is looked up before the JSON is built, so without one the parameters cost
  // nothing.
  auto* plugins = ::Orvandel::Core::Plugins();
  auto* tracking = plugins ? plugins->Tracking() : nullptr;
  if (!tracking) return;
  ::Engine::JsonObject members;
  // The map is walked in ascending key order, so the members are added in that order whatever
  // order the caller inserted them in. Values stay texts: level 3 is written as "3", not as a
  // number.
  for (const auto& [key, value] : parameters) members.push_back({key, ::Engine::JsonValue(value)});
  tracking->LogEvent(eventName, ::Engine::JsonWriter::Write(::Engine::JsonValue(std::move(members))));
}

void PluginManager::ReportAchievement(const std::string& achievementId, float percent) {
  // Without the bridge the report is dropped entirely, neither kept nor logged.
  if (!::Orvandel::Core::Plugins()) return;
  // A fresh core starts a fresh run of reports.
  ::Orvandel::Core::AddResetHandler(&ForgetAchievements);
  // Inserts or overwrites, with no range check and no maximum: 50 followed by 30 leaves 30.
  Achievements()[achievementId] = percent;
  ::Orvandel::Log::Info([&] { return "Achievement '" + achievementId + "' at " + Engine::FloatToText(percent) + "%"; });
}

void PluginManager::BlockAdsAfterBuyingInapp() { PlatformPluginManager::BlockAdsAfterBuyingInapp(); }

std::optional<float> PluginManager::ReportedAchievement(const std::string& achievementId) {
  // Uses find because operator[] would insert 0 for an unknown id. This keeps a reported 0
  // distinct from an achievement never reported, which gives nullopt.
  auto it = Achievements().find(achievementId);
  if (it == Achievements().end()) return std::nullopt;
  return it->second;
}

}  // namespace PM
