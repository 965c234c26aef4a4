/*
 * Serves the module core's plug-in requests from fixed defaults, the log and the plug-in manager's
 * static facade. For a video, Show subscribes to the facade and marks a showing; the facade's
 * answer returns through one of three handlers, and the first to arrive ends the showing. The
 * service subscribes to the tester's reset event in Initialize and drops it in Deinitialize. Both
 * subscriptions bind `this`, so the destructors remove them too.
 */
#include "sdk/plugins/PluginsService.h"

#include <utility>

#include "core/logging/Log.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/testing/TesterEvents.h"
#include "sdk/utilities/PMNativeUtils.h"

namespace PM::CoreModule {

std::string PluginsConfig::GetParameter(const std::string&, const std::string& defaultValue) {
  // No remote or local parameters without the plug-in manager.
  return defaultValue;
}

void PluginsTracking::LogEvent(const std::string& eventName) {
  ::Orvandel::Log::InfoFormat("Tracking event '{0}'", eventName);
}

void PluginsTracking::LogEvent(const std::string& eventName, const std::string& propertiesJson) {
  ::Orvandel::Log::InfoFormat("Tracking event '{0}' {1}", eventName, propertiesJson);
}

std::string PluginsSystem::GetDeviceLocalization() { return ::PM::PMNativeUtils::GetDeviceCountryCode(); }

namespace {
// The one video source on the desktop.
const std::string kVideoSource = "PluginManager";
}  // namespace

PluginsVideo::~PluginsVideo() { StopListening(); }

bool PluginsVideo::IsAvailable(const std::string& variant) {
  const bool available = ::PM::PluginManager::IsAnyVideoAdAvaileable(variant, false);
  // A placement asked for the first time starts as false here, so a first answer of true raises
  // both events and a first answer of false raises none.
  bool& last = lastAvailable_[variant];
  if (available != last) {
    // Stored before the events go out: a handler that asks again and gets the same answer finds no
    // change, so the raising does not recurse.
    last = available;
    availabilityChanged_.Raise(available);
    availabilityChange_.Raise(kVideoSource, available);
  }
  return available;
}

void PluginsVideo::Cache(const std::string& variant) { ::PM::PluginManager::CacheAdWithVariant(variant); }

void PluginsVideo::Show(const std::string& variant) {
  ListenToFacade();
  // Set before the facade is called, so that an answer raised from inside the call still counts as
  // this video's.
  showing_ = true;
  ::PM::PluginManager::ShowVideoForCoin(variant);
}

namespace {
using FacadeHandler = ::Engine::Delegate<void(const std::string&)>;
}  // namespace

// Once however often videos are shown: each handler is taken off first.
void PluginsVideo::ListenToFacade() {
  StopListening();
  ::PM::PluginManager::VideoSuccessEvent() += FacadeHandler::Bind(this, &PluginsVideo::OnFacadeSuccess);
  ::PM::PluginManager::VideoCancelEvent() += FacadeHandler::Bind(this, &PluginsVideo::OnFacadeCancel);
  ::PM::PluginManager::VideoFailEvent() += FacadeHandler::Bind(this, &PluginsVideo::OnFacadeFail);
}

// Relies on a fresh Bind of the same object and method matching the one added earlier; no handle
// is kept.
void PluginsVideo::StopListening() {
  ::PM::PluginManager::VideoSuccessEvent() -= FacadeHandler::Bind(this, &PluginsVideo::OnFacadeSuccess);
  ::PM::PluginManager::VideoCancelEvent() -= FacadeHandler::Bind(this, &PluginsVideo::OnFacadeCancel);
  ::PM::PluginManager::VideoFailEvent() -= FacadeHandler::Bind(this, &PluginsVideo::OnFacadeFail);
}

// Clears the flag before the caller raises its event, so a handler may call Show again without its
// new showing being wiped. A second answer to one showing gets false.
bool PluginsVideo::TakeShowing() {
  const bool wasShowing = showing_;
  showing_ = false;
  return wasShowing;
}

void PluginsVideo::OnFacadeSuccess(const std::string& text) {
  if (TakeShowing()) showingSuccess_.Raise(text);
}

void PluginsVideo::OnFacadeCancel(const std::string& text) {
  if (TakeShowing()) showingCancel_.Raise(text);
}

void PluginsVideo::OnFacadeFail(const std::string& text) {
  if (TakeShowing()) showingFail_.Raise(text);
}

namespace {
using Relay = ::Engine::Delegate<void()>;
}  // namespace

PluginsService::~PluginsService() { StopRelaying(); }

void PluginsService::Initialize() {
  if (isInitialized_) {
    ::Orvandel::Log::Warning("Cannot initialize service of type 'PM.CoreModule.PluginsService'. It's already initialized.");
    return;
  }
  ::PM::TesterEvents::ResetInappsEvent() += Relay::Bind(this, &PluginsService::OnResetInapps);
  // Ready at once: set just before Initialized is raised, and raised once
  // in the bridge's life.
  isInitialized_ = true;
  // The desktop's social network is ready with the bridge.
  social_.PluginsReady();
  // Deinitialize leaves this flag set, so a later Initialize relays resets and readies the social
  // network again but stays silent here.
  if (!raisedInitialized_) {
    raisedInitialized_ = true;
    initialized_.Raise();
  }
}

void PluginsService::SetFacebook(std::unique_ptr<IFacebook> facebook) {
  social_.SetFacebook(std::move(facebook));
  // Before initialisation nothing is signalled here; Initialize does it then for whichever one is
  // set.
  if (isInitialized_) social_.PluginsReady();
}

void PluginsService::Deinitialize() {
  if (!isInitialized_) {
    ::Orvandel::Log::Warning("Cannot deinitialize service of type 'PM.CoreModule.PluginsService'. It is not initialized.");
    return;
  }
  isInitialized_ = false;
  StopRelaying();
}

void PluginsService::OnResetInapps() {
  if (resetInapps_.Count() > 0) resetInapps_.Raise();
}

void PluginsService::StopRelaying() {
  ::PM::TesterEvents::ResetInappsEvent() -= Relay::Bind(this, &PluginsService::OnResetInapps);
}

}  // namespace PM::CoreModule
