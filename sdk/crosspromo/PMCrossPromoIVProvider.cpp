/*
 * Passes cache and show requests on to the cross-promotion engine and turns the answers into the
 * provider's own events. Initialize subscribes to the engine and to the receiver it makes; a cache
 * request is answered through OnCacheSuccess or OnCacheFail, ShowAd takes the touches, and
 * OnClicked or OnClosed ends the show. The cached application's id and the last variant are
 * remembered between these steps, because the click notice carries no data.
 */
#include "sdk/crosspromo/PMCrossPromoIVProvider.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"
#include "sdk/crosspromo/CrossPromoAdsBinding.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/PMAdTracker.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {
namespace {

using Handler = ::Engine::Delegate<void()>;
using TextHandler = ::Engine::Delegate<void(const std::string&)>;

void Step(const std::string& what) {
  if (QZLogger::DEBUG()) QZLogger::Info("PM CRROSSPROMO IV " + what);
}

}  // namespace

void PMCrossPromoIVProvider::Initialize(::Engine::Transform*, const std::vector<std::string>&) {
  if (QZLogger::DEBUG()) QZLogger::Info("PM CRROSSPROMO IV PROVIDER INIT");
  // Drops the engine subscriptions of an earlier call, so that a repeated initialisation does not
  // hear every cache result twice.
  StopListening();
  // Under the provider, so that it goes with it.
  auto* carrier = ::Engine::GameObject::Create(CrossPromoInterstitialVideoAdsManager::ObjectName, GetTransform());
  CrossPromoInterstitialVideoAdsManager* manager = carrier->AddComponent<CrossPromoInterstitialVideoAdsManager>();
  adsManager = manager;
  // The engine is looked up only here. If none runs yet, cache requests fail until the provider is
  // initialised again.
  crossPromoMechanism = PMCrossPromoMechanism::Instance();
  if (PMCrossPromoMechanism* mechanism = crossPromoMechanism.Get()) {
    mechanism->interstitialVideoCacheSucces += TextHandler::Bind(this, &PMCrossPromoIVProvider::OnCacheSuccess);
    mechanism->interstitialVideoCacheFailEvent += TextHandler::Bind(this, &PMCrossPromoIVProvider::OnCacheFail);
  }
  manager->CrossPromoAdsManagerInterstitialVideoClickEvent += Handler::Bind(this, &PMCrossPromoIVProvider::OnClicked);
  manager->CrossPromoAdsManagerInterstitialVideoCanceledEvent += Handler::Bind(this, &PMCrossPromoIVProvider::OnClosed);
  manager->CrossPromoAdsManagerInterstitialVideoCloseEvent += Handler::Bind(this, &PMCrossPromoIVProvider::OnClosed);
}

void PMCrossPromoIVProvider::CacheInterstitial(const std::string& variant) {
  Step("CacheInterstitial " + variant);
  // Only the word "false", in any letter case, switches the videos off; any other text leaves them
  // on.
  if (::Engine::ToUpperInvariant(PluginManager::GetParameter(SwitchParameter)) == "FALSE") {
    OnCacheFail(variant);
    return;
  }
  if (!CrossPromoAdsBinding::HasNativePlayer()) {
    // A cached video here could never play: shown, it would hold the
    // touches with no end.
    if (!std::exchange(toldNoPlayer, true))
      ::Engine::Debug::LogWarning("Cross-promotion videos: no native video player");
    OnCacheFail(variant);
    return;
  }
  PMCrossPromoMechanism* mechanism = crossPromoMechanism.Get();
  if (!mechanism) {
    Step("no cross-promotion engine to cache from");
    OnCacheFail(variant);
    return;
  }
  // The answer comes back through the two handlers that Initialize bound to the engine.
  mechanism->CacheInterstitialVideo("DEFAULT", variant);
}

void PMCrossPromoIVProvider::OnCacheSuccess(const std::string& appId) {
  Step("cached " + appId);
  // Stored before the event is raised, so a listener that asks for the application's id gets the
  // new one.
  interstitialVideoAdAppId = appId;
  cachedSuccessful.Raise(Tag);
  interstitialLoaded = true;
}

// The variant goes to the log only; listeners are told which provider failed, by its tag.
void PMCrossPromoIVProvider::OnCacheFail(const std::string& variant) {
  Step("cache failed " + variant);
  cachedFail.Raise(Tag);
  interstitialLoaded = false;
}

bool PMCrossPromoIVProvider::ShowAd(const std::string& variant) {
  Step("ShowAd " + variant);
  displayed.Raise(Tag);
  falseBackFromBackground.Raise();
  // Kept for OnClicked, which reports the click under this variant.
  lastInterstitialVariant = variant;
  if (PMCrossPromoMechanism* mechanism = crossPromoMechanism.Get()) mechanism->ShowInterstitialVideo(variant);
  // One cached video serves one show; the next show needs a new cache request.
  interstitialLoaded = false;
  OnTouchesDisable();
  return true;
}

void PMCrossPromoIVProvider::OnClicked() {
  Step("clicked " + interstitialVideoAdAppId);
  PMAdTracker::TrackClick("AA", PMAdType::interstitial, interstitialVideoAdAppId, lastInterstitialVariant, "");
  PluginManager::DisplayAppInStore(interstitialVideoAdAppId, StoreCampaign, PluginManager::GetLocalParameter("appId"));
  clicked.Raise(Tag);
  OnClosed();
}

void PMCrossPromoIVProvider::OnClosed() {
  Step("closed");
  endOfAd.Raise();
  OnTouchesEnable();
}

void PMCrossPromoIVProvider::OnTouchesEnable() {
  // Keeps the count from going below 0. Without it an unmatched close would leave -1, the next
  // show would raise that to 0 and its close would lower it to -1 again, so the touches would not
  // come back.
  if (touchesSemafor < 1) return;
  if (--touchesSemafor == 0) touchesEnable.Raise();
}

void PMCrossPromoIVProvider::OnTouchesDisable() {
  // Two nested shows bring the count to 2 and raise touchesDisable twice, while touchesEnable is
  // raised once, at the second release.
  ++touchesSemafor;
  touchesDisable.Raise();
}

void PMCrossPromoIVProvider::OnDestroy() { StopListening(); }

// The engine can outlive the provider, and a delegate left on it would call into a destroyed
// object. Removal goes by an equal delegate, bound afresh from the same object and method.
// Clearing the handle makes a second call harmless.
void PMCrossPromoIVProvider::StopListening() {
  if (PMCrossPromoMechanism* mechanism = crossPromoMechanism.Get()) {
    mechanism->interstitialVideoCacheSucces -= TextHandler::Bind(this, &PMCrossPromoIVProvider::OnCacheSuccess);
    mechanism->interstitialVideoCacheFailEvent -= TextHandler::Bind(this, &PMCrossPromoIVProvider::OnCacheFail);
  }
  crossPromoMechanism = nullptr;
}

}  // namespace PM
