// The plug-in manager binding as the host of the cross-promotion engine:
// it starts it, hands it later document addresses, logs its outcomes and
// keeps the game's UI from taking taps while an interstitial is on top.

#include <string>

#include "config/binding/PluginManagerBinding.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/device/PlayerPrefs.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {

using PM::PluginManager;
using PM::PMCrossPromoMechanism;
using Handler = ::Engine::Delegate<void()>;
using LocationHandler = ::Engine::Delegate<void(const std::string&)>;

// Remote parameter whose value is the document's address; it is compared with the one kept in
// PlayerPrefs under AddressKey.
constexpr const char* kDocumentParameter = "PM_CROSS_PROMO_CONFIG";

}  // namespace

// Readiness may already have been reached when this runs, so the start is either made at once or
// left to the readiness event, never both. The configuration handler is added first, ahead of
// either path.
void PluginManagerBinding::setupCrossPromo() {
  PM::PlatformPluginManager::ConfigurationWasChangedEvent() +=
      Handler::Bind(this, &PluginManagerBinding::OnPMConfigurationChanged);
  if (PluginManager::IsPluginManagerReady())
    startCrossPromo();
  else
    PluginManager::PluginManagerIsReadyEvent() += Handler::Bind(this, &PluginManagerBinding::startCrossPromo);
}

void PluginManagerBinding::startCrossPromo() {
  // Takes itself off the event so that a later readiness signal does not run the start again. When
  // called directly from setupCrossPromo, no such handler was added in that call.
  PluginManager::PluginManagerIsReadyEvent() -= Handler::Bind(this, &PluginManagerBinding::startCrossPromo);
  PM::PlatformPluginManager* engine = PM::PlatformPluginManager::Instance();
  if (!engine) {
    Orvandel::Log::Warning("Cross-promotion: no plug-in manager engine to start under");
    return;
  }
  // Done before the mechanism is looked up, so the more-games window is set up even when there is
  // no mechanism to listen to.
  setupMoreGames(engine->GetTransform());
  // Must be read before the start call below: afterwards an instance made just now could not be
  // told from one that was already there.
  const bool existed = PMCrossPromoMechanism::ExistsInstance();
  PMCrossPromoMechanism::StartCrossPromoMechanism(engine->GetTransform());
  PMCrossPromoMechanism* mechanism = PMCrossPromoMechanism::Instance();
  if (!mechanism) return;
  const auto loaded = Handler::Bind(this, &PluginManagerBinding::OnCrossPromoDocumentLoaded);
  // This one handler stands for the whole group: the six are added together and removed together.
  // Without the check a second start would double them, and each interstitial would then raise two
  // touch locks.
  if (!mechanism->CrossPromoInitSuccessEvent.Contains(loaded)) {
    mechanism->CrossPromoInitSuccessEvent += loaded;
    mechanism->CrossPromoAfterInitEvent += Handler::Bind(this, &PluginManagerBinding::OnCrossPromoAttemptEnded);
    mechanism->InterstitialFinnishedEvent +=
        LocationHandler::Bind(this, &PluginManagerBinding::OnCrossPromoInterstitialFinished);
    mechanism->InterstitialFailEvent +=
        LocationHandler::Bind(this, &PluginManagerBinding::OnCrossPromoInterstitialFailed);
    // The overlay takes its own taps and back key: the UI under it must not
    // take them too.
    mechanism->TouchesDisableEvent += Handler::Bind(this, &PluginManagerBinding::OnCrossPromoOnTop);
    mechanism->TouchesEnableEvent += Handler::Bind(this, &PluginManagerBinding::OnCrossPromoGone);
  }
  // An engine that was there already has ended its first attempt before.
  if (existed && mechanism->AfterInitialization()) OnCrossPromoAttemptEnded();
}

void PluginManagerBinding::stopListeningToCrossPromo() {
  stopListeningToMoreGames();
  // These two events do not belong to the mechanism, so they are left before the null check;
  // otherwise a missing mechanism would keep this component bound to them.
  PM::PlatformPluginManager::ConfigurationWasChangedEvent() -=
      Handler::Bind(this, &PluginManagerBinding::OnPMConfigurationChanged);
  PluginManager::PluginManagerIsReadyEvent() -= Handler::Bind(this, &PluginManagerBinding::startCrossPromo);
  PMCrossPromoMechanism* mechanism = PMCrossPromoMechanism::Instance();
  if (!mechanism) return;
  mechanism->CrossPromoInitSuccessEvent -= Handler::Bind(this, &PluginManagerBinding::OnCrossPromoDocumentLoaded);
  mechanism->CrossPromoAfterInitEvent -= Handler::Bind(this, &PluginManagerBinding::OnCrossPromoAttemptEnded);
  mechanism->InterstitialFinnishedEvent -=
      LocationHandler::Bind(this, &PluginManagerBinding::OnCrossPromoInterstitialFinished);
  mechanism->InterstitialFailEvent -= LocationHandler::Bind(this, &PluginManagerBinding::OnCrossPromoInterstitialFailed);
  mechanism->TouchesDisableEvent -= Handler::Bind(this, &PluginManagerBinding::OnCrossPromoOnTop);
  mechanism->TouchesEnableEvent -= Handler::Bind(this, &PluginManagerBinding::OnCrossPromoGone);
}

void PluginManagerBinding::OnPMConfigurationChanged() {
  // The first configuration only tells the engine that it is in; no address is compared. Every
  // later one goes on to the check below.
  if (!firstPMConfigurationSeen_) {
    firstPMConfigurationSeen_ = true;
    PMCrossPromoMechanism::AfterFirstConfig(true);
    return;
  }
  const std::string address = PluginManager::GetRemoteParameter(kDocumentParameter);
  // Only a changed, non-empty address causes a refresh: with "a" stored, a configuration giving
  // "a" or nothing ends here, while "b" is passed to RefreshConfig.
  if (address.empty() || address == ::Engine::PlayerPrefs::GetString(PMCrossPromoMechanism::AddressKey)) return;
  if (PMCrossPromoMechanism* mechanism = PMCrossPromoMechanism::Instance()) mechanism->RefreshConfig(address);
}

// Counted in the binding's one input lock, beside the plug-in manager's own
// touch events; the back key is held for the first interstitial on top and
// given back with the last, so one press closes the interstitial only.
void PluginManagerBinding::OnCrossPromoOnTop() {
  OnDisableAllTouches();
  // The old count is tested. With two interstitials, the first goes 0 to 1 and takes the back key;
  // the second goes 1 to 2 and returns, having raised its touch lock only.
  if (crossPromoOnTop_++ > 0) return;
  // An empty slot leaves the back key unheld; the touch lock works regardless.
  if (const auto& hold = SharedManagerNeighbours::HoldBackKey) crossPromoBackKey_ = hold("Cross-promotion interstitial");
}

void PluginManagerBinding::OnCrossPromoGone() {
  OnEnableAllTouches();
  // At 0 the first test returns before the decrement, so a stray end cannot push the count below
  // 0. From 2, the first end leaves 1 and returns; the second reaches 0 and releases the key.
  if (crossPromoOnTop_ < 1 || --crossPromoOnTop_ > 0) return;
  crossPromoBackKey_.Release();
}

void PluginManagerBinding::OnCrossPromoDocumentLoaded() {
  const PMCrossPromoMechanism* mechanism = PMCrossPromoMechanism::Instance();
  const size_t count = mechanism ? mechanism->Campaigns().size() : 0;
  Orvandel::Log::Info("Cross-promotion: document loaded, " + std::to_string(count) + " campaigns");
  // The window's lists are built from the mechanism's campaigns, so they are refilled once a new
  // document has replaced these.
  refillMoreGamesLists();
}

void PluginManagerBinding::OnCrossPromoAttemptEnded() {
  // Logged at most once per component. An attempt made with an address stored leaves the flag
  // unset, so a later one without an address can still be reported.
  if (toldNothingToPromote_ || !::Engine::PlayerPrefs::GetString(PMCrossPromoMechanism::AddressKey).empty()) return;
  toldNothingToPromote_ = true;
  Orvandel::Log::Info("Cross-promotion: no document address; nothing to promote");
}

// Logging only: the touch lock and back key are given back in OnCrossPromoGone, which listens to a
// separate event.
void PluginManagerBinding::OnCrossPromoInterstitialFinished(const std::string& location) {
  Orvandel::Log::Info("Cross-promotion: interstitial closed at " + location);
}

void PluginManagerBinding::OnCrossPromoInterstitialFailed(const std::string& location) {
  Orvandel::Log::Info("Cross-promotion: interstitial failed at " + location);
}

}  // namespace Quenthal
