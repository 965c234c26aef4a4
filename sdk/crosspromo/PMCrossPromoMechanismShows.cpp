// The display side of the cross-promotion engine: interstitials, banners,
// screen advertisements, videos, the first advertisement at start and the
// view's notifications.

#include <utility>

#include "core/assets/Texture2D.h"
#include "engine/core/Delegate.h"
#include "engine/device/PlayerPrefs.h"
#include "sdk/crosspromo/CrossPromoAdsBinding.h"
#include "sdk/crosspromo/PMCrossPromoApplication.h"
#include "sdk/crosspromo/PMCrossPromoCampaign.h"
#include "sdk/crosspromo/PMCrossPromoCreative.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/crosspromo/PMCrossPromoObject.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/PMActivityTracker.h"
#include "sdk/providers/PMAdTracker.h"
#include "sdk/utilities/PMNewResourceManager.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {
namespace {

using Kind = PMCrossPromoCreativeType;
using ViewHandler = ::Engine::Delegate<void(const std::string&, const PMCrossPromoMechanism::AppPointer&)>;

constexpr const char* kTag = "AA";

// Only the output depends on the debug flag. The callers build the text either way, so whatever
// they put into it has to be valid in normal runs too.
void Step(const std::string& what) {
  if (QZLogger::DEBUG()) QZLogger::Info("PMCrossPromoMechanism: " + what);
}

// The creative does not keep its application alive, so the lock can come back empty even for a
// creative that is still held. Callers have to handle null as well as a missing creative.
PMCrossPromoMechanism::AppPointer AppOf(const PMCrossPromoMechanism::CreativePointer& creative) {
  return creative ? creative->App.lock() : nullptr;
}

// Gives "" when the application is gone, so that tracking which runs after a download needs no
// check of its own.
std::string AppIdOf(const PMCrossPromoMechanism::CreativePointer& creative) {
  const auto app = AppOf(creative);
  return app ? app->appId : std::string();
}

std::string CreativeIdOf(const PMCrossPromoMechanism::CreativePointer& creative) {
  return creative ? creative->Id : std::string();
}

// Both variants are read at the moment of the call. A request and the display that follows it can
// therefore carry different ones if the manager's current entry changed in between.
std::string LastAdVariant() { return PlatformPluginManager::LastAd().Variant(); }
std::string LastBannerVariant() { return PlatformPluginManager::LastBanner().Variant(); }

// Banners and interstitials share the cachedTexture map. For location "DEFAULT" the interstitial
// lies under "DEFAULT" and the banner under "DEFAULT_B", so neither displaces the other.
std::string BannerKey(const std::string& location) { return location + PMCrossPromoMechanism::BannerKeySuffix; }

}  // namespace

// ---------------------------------------------------------------- [SECTION] downloads

std::shared_ptr<PMCrossPromoMechanism::Download> PMCrossPromoMechanism::StartDownload(const std::string& url) {
  // The callback and the waiting routine share ownership of this record. If the routine is stopped
  // first, the late callback still writes to live memory, and it does not touch the engine because
  // it captures no "this".
  auto download = std::make_shared<Download>();
  PMNewResourceManager::DownloadTexture(url, [download](Texture texture) {
    download->texture = std::move(texture);
    // Set on failure too, with the texture left empty. Waiters look at this flag to learn that the
    // download has ended and at the texture to learn how.
    download->done = true;
  });
  return download;
}

::Engine::Routine PMCrossPromoMechanism::DownloadCreative(CreativePointer creative, std::string location,
                                                          bool onlyCache, PMCrossPromoCreativeType kind, bool reload) {
  // The creative and the location are parameters by value because the routine goes on after its
  // caller has returned. The request is tracked before the wait, so a failed download still counts
  // as one.
  const std::string appId = AppIdOf(creative);
  switch (kind) {
    case Kind::fullscreen:
    case Kind::rect: PMActivityTracker::TrackAppRequest(appId, PMImpressionType::cross_promo_interstitial); break;
    case Kind::banner: PMActivityTracker::TrackAppRequest(appId, PMImpressionType::cross_promo_banner); break;
    case Kind::screen_ad: PMActivityTracker::TrackAppRequest(appId, PMImpressionType::screen_ad); break;
    default: break;
  }
  Step("downloading " + creative->Link + " for " + location);
  const std::shared_ptr<Download> download = StartDownload(creative->Link);
  // Named first: g++ 12 destroys a lambda written inside a co_await twice.
  const auto arrived = [download] { return download->done; };
  // Other code runs during this wait: the document may be parsed again, the view may go, or a hide
  // may be asked for. That is why the steps below look up the view and the pending hide afresh
  // instead of relying on what held when the download began.
  co_await ::Engine::WaitUntil{arrived};
  Texture texture = std::move(download->texture);
  if (texture) {
    if (kind == Kind::banner) {
      BannerSuccess(creative, location, onlyCache, reload, std::move(texture));
    } else if (kind == Kind::screen_ad) {
      // A screen advertisement goes straight to the view; onlyCache and reload have no effect for
      // this kind. Without a view the location still gets its failure event.
      if (PMCrossPromoObject* view = crossPromoObj.Get()) view->ShowScreenAd(creative, location, std::move(texture));
      else ScreenAdFailEvent.Raise(location);
    } else {
      InterstitialSuccess(creative, location, onlyCache, std::move(texture));
    }
    co_return;
  }
  Step("download failed: " + creative->Link);
  if (kind == Kind::banner) {
    BannerFailure(location, onlyCache, reload);
  } else if (kind == Kind::screen_ad) {
    ScreenAdFailEvent.Raise(location);
  } else if (onlyCache) {
    // A failed cache request took no touches, so it must not pass through ShowFailure, which would
    // also use up the first interstitial's state.
    InterstitialCacheFailEvent.Raise(location);
  } else {
    ShowFailure(location);
  }
}

void PMCrossPromoMechanism::StoreCached(const std::string& key, CachedCreative entry) {
  // The older picture goes at once; the view holds only what it shows.
  cachedTexture.erase(key);
  // emplace leaves an existing entry as it is, so without the erase above a new picture would be
  // dropped and the old one kept.
  cachedTexture.emplace(key, std::move(entry));
}

// The location selects the campaign and the key selects the picture; they differ only for banners,
// for example "DEFAULT" and "DEFAULT_B". An entry whose application is gone or may no longer be
// shown counts as not cached. It stays in the map until it is replaced or removed by a view
// notification.
bool PMCrossPromoMechanism::IsCachedShowable(const std::string& location, const std::string& key) {
  const auto campaign = Campaign(location);
  if (!campaign) return false;
  const auto found = cachedTexture.find(key);
  if (found == cachedTexture.end()) return false;
  const auto app = AppOf(found->second.first);
  return app && campaign->CanShowApp(app);
}

// ---------------------------------------------------------------- [SECTION] interstitials

void PMCrossPromoMechanism::ShowInterstitial(const std::string& location, bool isFirstAd) {
  Step("ShowInterstitial " + location);
  const auto campaign = Campaign(location);
  if (!campaign) {
    ShowFailure(location);
    return;
  }
  // On this path no request is tracked, since CacheInterstitial did so when it fetched the
  // picture; Display tracks the showing.
  if (!isFirstAd && IsCachedShowable(location, location)) {
    // The entry stays: the view's click, closing or failure removes it.
    const CachedCreative& cached = cachedTexture.at(location);
    Display(cached.first, location, cached.second);
    return;
  }
  // The campaign may offer no application, and an application may have no creative. Both cases end
  // in the same failure as a missing campaign.
  const AppPointer app = campaign->GetNextCrossPromo();
  const CreativePointer creative = app ? app->GetCreative() : nullptr;
  if (!creative) {
    ShowFailure(location);
    return;
  }
  PMAdTracker::TrackRequest(kTag, PMAdType::interstitial, app->appId, LastAdVariant(), creative->Id);
  const std::string tag = FirstPictureTagPrefix + app->appId;
  // The stored picture is used only for the first interstitial at start. With application id "42"
  // the tag is "PMCPFIRST_42": if the resource cache has no such picture, it is downloaded here
  // and InterstitialSuccess stores it under that tag for a later start.
  if (!firstInterstitialOn || !PMNewResourceManager::IsReourceExist(tag)) {
    StartRoutine(DownloadCreative(creative, location, false, Kind::rect, false));
    return;
  }
  // Has to come before the three assignments, because it clears firstTag. It also removes the
  // handlers of an earlier wait that has not ended, so that one loaded picture is not handled
  // twice.
  StopWaitingForFirstPicture();
  firstLocation = location;
  firstCreative = creative;
  firstTag = tag;
  // Both handlers are attached before LoadResource is called, so that a result raised during that
  // call is not missed.
  PMNewResourceManager::ResourceLoadedEvent +=
      ::Engine::Delegate<void(Texture, const std::string&)>::Bind(this, &PMCrossPromoMechanism::OnFirstPictureLoaded);
  PMNewResourceManager::FailToLoadResourceEvent +=
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &PMCrossPromoMechanism::OnFirstPictureFailed);
  PMNewResourceManager::LoadResource(tag, false);
}

// The event belongs to the whole resource manager and reports other resources too, hence the
// comparison with the tag being waited for.
void PMCrossPromoMechanism::OnFirstPictureLoaded(Texture texture, const std::string& tag) {
  if (tag != firstTag) return;
  StopWaitingForFirstPicture();
  // The cache counts uses; the view owns what it shows from here.
  PMNewResourceManager::ReleaseResource(tag);
  // The exchange empties the member before Display runs, while the temporary keeps the creative
  // alive until Display returns.
  Display(std::exchange(firstCreative, nullptr), firstLocation, std::move(texture));
}

// A stored picture that cannot be loaded ends the attempt as a failure; no download is tried in
// its place.
void PMCrossPromoMechanism::OnFirstPictureFailed(const std::string& tag) {
  if (tag != firstTag) return;
  StopWaitingForFirstPicture();
  firstCreative = nullptr;
  ShowFailure(firstLocation);
}

// Each Bind must name the same object and method as in ShowInterstitial, or the handler stays
// attached. Clearing the tag also makes both handlers ignore late events, since a tag built there
// begins with the prefix and so cannot equal "".
void PMCrossPromoMechanism::StopWaitingForFirstPicture() {
  PMNewResourceManager::ResourceLoadedEvent -=
      ::Engine::Delegate<void(Texture, const std::string&)>::Bind(this, &PMCrossPromoMechanism::OnFirstPictureLoaded);
  PMNewResourceManager::FailToLoadResourceEvent -=
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &PMCrossPromoMechanism::OnFirstPictureFailed);
  firstTag.clear();
}

void PMCrossPromoMechanism::ShowFailure(const std::string& location) {
  Step("interstitial failed at " + location);
  // Before the view the touches are taken and given back at once, so that
  // every interstitial asked for ends with them given back.
  TouchesDisableEvent.Raise();
  // Must come before InterstitialFailEvent: the plug-in manager reads the cancel-fail flag on its
  // failure path, and a flag set later would miss the failure it belongs to.
  OnInterstitialShowFailed();
  TouchesEnableEvent.Raise();
  InterstitialFailEvent.Raise(location);
}

void PMCrossPromoMechanism::Display(const CreativePointer& creative, const std::string& location, Texture texture) {
  // Taken before the view is looked up, so each way out has to give the touches back once. Without
  // a view this method does it; otherwise the view's click, closing or failure does, through the
  // handlers at the end of the file.
  TouchesDisableEvent.Raise();
  PMCrossPromoObject* view = crossPromoObj.Get();
  if (!view) {
    OnInterstitialShowFailed();
    TouchesEnableEvent.Raise();
    InterstitialFailEvent.Raise(location);
    return;
  }
  view->ShowInterstitial(creative, location, std::move(texture));
  // Counts the handing over to the view, not a confirmation from it. A failure the view reports
  // later does not take this back.
  PMAdTracker::TrackDisplay(kTag, PMAdType::interstitial, AppIdOf(creative), LastAdVariant(), CreativeIdOf(creative));
}

void PMCrossPromoMechanism::InterstitialSuccess(const CreativePointer& creative, const std::string& location,
                                                bool onlyCache, Texture texture) {
  // Runs before the texture is moved away below, and while the flag is still up, since the end of
  // the interstitial clears it. The tag is built as in ShowInterstitial, so a later start finds
  // the picture if the campaign picks the same application.
  if (firstInterstitialOn)
    PMNewResourceManager::AddResourceAsObject(PMNewResourceManager::ResourceType::Texture,
                                              FirstPictureTagPrefix + AppIdOf(creative), texture);
  if (!onlyCache) {
    Display(creative, location, std::move(texture));
    return;
  }
  // Raised before the entry changes: a listener still sees the older one.
  InterstitialCacheFinnishedEvent.Raise(location);
  StoreCached(location, {creative, std::move(texture)});
}

void PMCrossPromoMechanism::CacheInterstitial(const std::string& location, const std::string& variant) {
  Step("CacheInterstitial " + location);
  // A picture that may still be shown answers the request at once, without a download or a tracked
  // request. The variant is used only for tracking.
  if (IsCachedShowable(location, location)) {
    InterstitialCacheFinnishedEvent.Raise(location);
    return;
  }
  const auto campaign = Campaign(location);
  const AppPointer app = campaign ? campaign->GetNextCrossPromo() : nullptr;
  const CreativePointer creative = app ? app->GetCreative() : nullptr;
  if (!creative) {
    InterstitialCacheFailEvent.Raise(location);
    return;
  }
  PMAdTracker::TrackRequest(kTag, PMAdType::interstitial, app->appId, variant, creative->Id);
  StartRoutine(DownloadCreative(creative, location, true, Kind::rect, false));
}

bool PMCrossPromoMechanism::IsCachedInterstitial(const std::string& location) {
  return IsCachedShowable(location, location);
}

// ---------------------------------------------------------------- [SECTION] banners

void PMCrossPromoMechanism::ShowBanner(const std::string& location) {
  Step("ShowBanner " + location);
  PMCrossPromoObject* view = crossPromoObj.Get();
  // The view is part of the condition, so without one a cached banner is left alone and the method
  // goes on to the download, where BannerSuccess reports the missing view.
  if (view && IsCachedShowable(location, BannerKey(location))) {
    const CachedCreative& cached = cachedTexture.at(BannerKey(location));
    PMAdTracker::TrackDisplay(kTag, PMAdType::banner, AppIdOf(cached.first), LastBannerVariant(),
                              CreativeIdOf(cached.first));
    view->ShowBanner(cached.first, location, cached.second, false);
    return;
  }
  const auto campaign = Campaign(location);
  const AppPointer app = campaign ? campaign->GetNextCrossPromoWithBanner(nullptr) : nullptr;
  const CreativePointer creative = app ? app->GetBanner() : nullptr;
  if (!creative) {
    BannerFailEvent.Raise(location);
    return;
  }
  // Set before the routine starts, because the end of the download clears it. While it is up,
  // HideBanner postpones the hide instead of asking the view for a banner that is not there yet.
  showingBanner = true;
  PMAdTracker::TrackRequest(kTag, PMAdType::banner, app->appId, LastBannerVariant(), creative->Id);
  StartRoutine(DownloadCreative(creative, location, false, Kind::banner, false));
}

void PMCrossPromoMechanism::CacheBanner(const std::string& location, const std::string& /*variant*/) {
  if (IsCachedShowable(location, BannerKey(location))) {
    BannerCacheFinnishedEvent.Raise(location);
    return;
  }
  const auto campaign = Campaign(location);
  const AppPointer app = campaign ? campaign->GetNextCrossPromoWithBanner(nullptr) : nullptr;
  const CreativePointer creative = app ? app->GetBanner() : nullptr;
  if (!creative) {
    BannerCacheFailEvent.Raise(location);
    return;
  }
  // showingBanner is not set for a cache request, so a hide during this download goes to the view
  // at once and does not discard the picture being cached.
  PMAdTracker::TrackRequest(kTag, PMAdType::banner, app->appId, LastBannerVariant(), creative->Id);
  StartRoutine(DownloadCreative(creative, location, true, Kind::banner, false));
}

bool PMCrossPromoMechanism::IsCachedBanner(const std::string& location) {
  return IsCachedShowable(location, BannerKey(location));
}

// Called after a click to replace the banner with one of another application. If the campaign can
// offer only the clicked application again, the comparison with last turns that into no creative
// and nothing is downloaded.
void PMCrossPromoMechanism::ReloadBanner(const std::string& location, const AppPointer& last) {
  const auto campaign = Campaign(location);
  if (!campaign) {
    BannerFailEvent.Raise(location);
    return;
  }
  const AppPointer app = campaign->GetNextCrossPromoWithBanner(last);
  const CreativePointer creative = app && app != last ? app->GetBanner() : nullptr;
  // None other: the banner on screen stays.
  if (!creative) return;
  showingBanner = true;
  PMAdTracker::TrackRequest(kTag, PMAdType::banner, app->appId, LastBannerVariant(), creative->Id);
  // The last argument marks a reload. A failed download then raises no BannerFailEvent, and a
  // successful one passes the mark on to the view.
  StartRoutine(DownloadCreative(creative, location, false, Kind::banner, true));
}

void PMCrossPromoMechanism::BannerSuccess(const CreativePointer& creative, const std::string& location,
                                          bool onlyCache, bool reload, Texture texture) {
  if (onlyCache) {
    // Raised before the entry is stored, as for interstitials: a listener that asks IsCachedBanner
    // from here is answered for the older entry. This branch leaves a pending hide to the download
    // that is meant to be shown.
    BannerCacheFinnishedEvent.Raise(location);
    StoreCached(BannerKey(location), {creative, std::move(texture)});
    return;
  }
  // Cleared before any event is raised, so that a listener calling HideBanner from one of them
  // reaches the view and does not leave a hide pending with no download to carry it out.
  showingBanner = false;
  if (hideBanner) {
    // Nobody shows the picture: it goes here.
    texture.reset();
    CarryOutPendingHide(location);
    return;
  }
  PMCrossPromoObject* view = crossPromoObj.Get();
  if (!view) {
    BannerFailEvent.Raise(location);
    return;
  }
  PMAdTracker::TrackDisplay(kTag, PMAdType::banner, AppIdOf(creative), LastBannerVariant(), CreativeIdOf(creative));
  view->ShowBanner(creative, location, std::move(texture), reload);
}

void PMCrossPromoMechanism::BannerFailure(const std::string& location, bool onlyCache, bool reload) {
  // A cache request says nothing about the banner being shown, so neither showingBanner nor
  // hideBanner may change here.
  if (onlyCache) {
    BannerCacheFailEvent.Raise(location);
    return;
  }
  // A failed reload too ends the download: a hide asked for meanwhile is
  // carried out, but the banner on screen stays without a failure.
  showingBanner = false;
  if (hideBanner) {
    CarryOutPendingHide(location);
    return;
  }
  if (!reload) BannerFailEvent.Raise(location);
}

// Ends a hide that HideBanner postponed. For example, ShowBanner("DEFAULT") starts a download,
// HideBanner sets the flag, the picture arrives and is dropped, and with no banner on screen
// BannerHideEvent is raised here for "DEFAULT".
void PMCrossPromoMechanism::CarryOutPendingHide(const std::string& location) {
  hideBanner = false;
  PMCrossPromoObject* view = crossPromoObj.Get();
  // After a reload the clicked banner is still on screen: the view hides it
  // and reports the hiding itself.
  if (view && view->IsDisplayed() && view->Creative() && view->Creative()->Type == Kind::banner) {
    view->HideBanner();
    return;
  }
  // With no banner in the view nobody else would report the hide, so the engine does it. The
  // branch above must not reach this line, or the event would come twice.
  BannerHideEvent.Raise(location);
}

void PMCrossPromoMechanism::HideBanner() {
  // Only the wish is recorded here. BannerSuccess or BannerFailure carries it out, so the hide
  // event comes when the download ends.
  if (showingBanner) {
    hideBanner = true;
    return;
  }
  if (PMCrossPromoObject* view = crossPromoObj.Get()) view->HideBanner();
}

// ---------------------------------------------------------------- [SECTION] screen advertisements

void PMCrossPromoMechanism::ShowScreenAd(const std::string& location) {
  const auto campaign = Campaign(location);
  if (!campaign) return;
  const AppPointer app = campaign->GetNextCrossPromoWithScreenAd();
  const CreativePointer creative = app ? app->GetScreenAd() : nullptr;
  if (!creative) {
    ScreenAdFailEvent.Raise(location);
    return;
  }
  // Screen advertisements have no cached entry, so each showing downloads its picture again.
  StartRoutine(DownloadCreative(creative, location, false, Kind::screen_ad, false));
}

void PMCrossPromoMechanism::HideScreenAd() {
  if (PMCrossPromoObject* view = crossPromoObj.Get()) view->HideScreenAd();
}

// ---------------------------------------------------------------- [SECTION] videos

void PMCrossPromoMechanism::CacheVideo(const std::string& location, const std::string& variant) {
  const auto campaign = Campaign(location);
  // Replaces the remembered application even when the request then fails, so a failed call also
  // forgets the one cached before. The shared pointer keeps the application alive until
  // ShowVideoForCoin counts the display.
  currentVideoApp = campaign ? campaign->GetNextCrossPromoWithVideo() : nullptr;
  videoAdData = currentVideoApp ? currentVideoApp->GetVideo() : std::nullopt;
  if (!videoAdData) {
    VideoCacheFailEvent.Raise(variant);
    return;
  }
  CrossPromoAdsBinding::LoadStream(videoAdData->videoURL, videoAdData->videoDuration, videoAdData->videoExitTime,
                                   videoAdData->loop, CPVideoType::video);
  // Raised as soon as LoadStream has returned; nothing here waits for the video itself. Success
  // carries the application id, whereas the failure above carries the variant.
  VideoCacheSucces.Raise(currentVideoApp->appId);
}

void PMCrossPromoMechanism::ShowVideoForCoin(const std::string& /*variant*/) {
  // Counted when the showing is asked for. The binding is called even if no application is
  // remembered.
  if (currentVideoApp) currentVideoApp->WasDisplayed();
  CrossPromoAdsBinding::ShowVideo(CPVideoType::video);
}

void PMCrossPromoMechanism::CacheInterstitialVideo(const std::string& location, const std::string& variant) {
  const auto campaign = Campaign(location);
  // Kept apart from currentVideoApp, so that a video for coins and an interstitial video can be
  // prepared side by side. The CPVideoType passed to the binding has to match the pair of fields
  // used.
  currentInterstitialVideoApp = campaign ? campaign->GetNextCrossPromoWithInterstitialVideo() : nullptr;
  interstitialVideoAdData = currentInterstitialVideoApp ? currentInterstitialVideoApp->GetInterstitialVideo()
                                                        : std::nullopt;
  // Covers a missing campaign, application and video alike, and guards the dereference below.
  if (!interstitialVideoAdData) {
    interstitialVideoCacheFailEvent.Raise(variant);
    return;
  }
  const PMCrossPromoVideoData& video = *interstitialVideoAdData;
  CrossPromoAdsBinding::LoadStream(video.videoURL, video.videoDuration, video.videoExitTime, video.loop,
                                   CPVideoType::interstitial);
  interstitialVideoCacheSucces.Raise(currentInterstitialVideoApp->appId);
}

void PMCrossPromoMechanism::ShowInterstitialVideo(const std::string& /*variant*/) {
  if (currentInterstitialVideoApp) currentInterstitialVideoApp->WasDisplayed();
  CrossPromoAdsBinding::ShowVideo(CPVideoType::interstitial);
}

// Loads and shows in one go, without cache events. When there is no video it only lowers the
// first-advertisement flag and raises nothing.
void PMCrossPromoMechanism::ShowVideoOnStart(const std::string& location) {
  const auto campaign = Campaign(location);
  const AppPointer app = campaign ? campaign->GetNextCrossPromoWithVideo() : nullptr;
  const auto video = app ? app->GetVideo() : std::nullopt;
  if (!video) {
    firstInterstitialOn = false;
    return;
  }
  // Assigned only once a video is certain, so an unsuccessful attempt leaves an earlier CacheVideo
  // result in place. A successful one replaces it, because both use the same fields and stream
  // type.
  currentVideoApp = app;
  videoAdData = video;
  CrossPromoAdsBinding::LoadStream(video->videoURL, video->videoDuration, video->videoExitTime, video->loop,
                                   CPVideoType::video);
  PluginManager::TriggerBackFromBackground();
  app->WasDisplayed();
  CrossPromoAdsBinding::ShowVideo(CPVideoType::video);
}

// ---------------------------------------------------------------- [SECTION] the first advertisement at start

void PMCrossPromoMechanism::InitFirstAd(bool blockAllAds) {
  // Every condition must hold. With nothing stored, the defaults allow the advertisement: "TRUE",
  // not blocked, and start 1 >= 0. If "PM_CP_AFTER_WHICH_START" is 3, starts 1 and 2 are refused
  // and start 3 is the first to pass.
  const bool allowed = isFirstInit && ::Engine::PlayerPrefs::GetString("PM_CP_START_ON", "TRUE") != "FALSE" &&
                       ::Engine::PlayerPrefs::GetInt(PluginManager::AdsBlockedKey, 0) != 1 && !blockAllAds &&
                       PluginManager::GetGameState() != PMGameState::gameplay &&
                       ::Engine::PlayerPrefs::GetInt("PM_NUMBER_OF_STARTS", 1) >=
                           ::Engine::PlayerPrefs::GetInt("PM_CP_AFTER_WHICH_START", 0) &&
                       !PluginManager::IsInReview();
  if (allowed) {
    // Too early is not a used-up attempt: isFirstInit stays true below, so a later call can still
    // show the advertisement.
    if (!afterFirstConfig) {
      QZLogger::Info("PMCrossPromoMechanism, first config is still not loaded.");
    } else if (::Engine::PlayerPrefs::GetString("PM_CP_START_IS_VIDEO", "FALSE") == "TRUE") {
      ShowVideoOnStart("DEFAULT");
    } else {
      InterstitialWillShowEvent.Raise();
      // Must be set before ShowInterstitial, which reads it to decide on the stored picture.
      // InterstitialSuccess and the failure path depend on it as well.
      firstInterstitialOn = true;
      ShowInterstitial("DEFAULT", true);
    }
  }
  // Once the configuration is in, the attempt is used up even if it was refused above. A call made
  // during gameplay, for instance, is not made up for later.
  if (afterFirstConfig) isFirstInit = false;
}

// ---------------------------------------------------------------- [SECTION] the view's notifications

void PMCrossPromoMechanism::ListenToView(bool listen) {
  PMCrossPromoObject* view = crossPromoObj.Get();
  if (!view) return;
  // One table serves both attaching and detaching, so the two cannot drift apart. A new view event
  // needs a single row here, and its handler must have the common signature.
  const struct {
    PMCrossPromoObject::ViewEvent PMCrossPromoObject::*event;
    void (PMCrossPromoMechanism::*handler)(const std::string&, const AppPointer&);
  } links[] = {
      {&PMCrossPromoObject::InterstitialClickEvent, &PMCrossPromoMechanism::OnViewInterstitialClick},
      {&PMCrossPromoObject::InterstitialCloseEvent, &PMCrossPromoMechanism::OnViewInterstitialClose},
      {&PMCrossPromoObject::InterstitialFailEvent, &PMCrossPromoMechanism::OnViewInterstitialFail},
      {&PMCrossPromoObject::BannerClickEvent, &PMCrossPromoMechanism::OnViewBannerClick},
      {&PMCrossPromoObject::BannerCloseEvent, &PMCrossPromoMechanism::OnViewBannerClose},
      {&PMCrossPromoObject::BannerFailEvent, &PMCrossPromoMechanism::OnViewBannerFail},
      {&PMCrossPromoObject::BannerHideEvent, &PMCrossPromoMechanism::OnViewBannerHide},
      {&PMCrossPromoObject::ScreenAdClickEvent, &PMCrossPromoMechanism::OnViewScreenAdClick},
      {&PMCrossPromoObject::ScreenAdFailEvent, &PMCrossPromoMechanism::OnViewScreenAdFail},
      {&PMCrossPromoObject::ScreenAdHideEvent, &PMCrossPromoMechanism::OnViewScreenAdHide},
  };
  for (const auto& link : links) {
    if (listen) view->*link.event += ViewHandler::Bind(this, link.handler);
    else view->*link.event -= ViewHandler::Bind(this, link.handler);
  }
}

void PMCrossPromoMechanism::InterstitialEnded(const std::string& location) {
  // Removed before the events, so that a listener that caches again from
  // InterstitialFinnishedEvent does not get the picture just shown, and its new entry is not
  // erased afterwards. Nothing happens here if the picture was never cached.
  cachedTexture.erase(location);
  firstInterstitialOn = false;
  TouchesEnableEvent.Raise();
  InterstitialFinnishedEvent.Raise(location);
}

void PMCrossPromoMechanism::OnViewInterstitialClick(const std::string& location, const AppPointer& app) {
  // The campaign may have gone while the interstitial was on screen. The click is then not
  // counted, but the interstitial must still end so that the touches come back.
  if (const auto campaign = Campaign(location)) campaign->CrossPromoWasClicked(app);
  InterstitialEnded(location);
}

void PMCrossPromoMechanism::OnViewInterstitialClose(const std::string& location, const AppPointer&) {
  InterstitialEnded(location);
}

void PMCrossPromoMechanism::OnViewInterstitialFail(const std::string& location, const AppPointer&) {
  cachedTexture.erase(location);
  // Takes the place of the plain flag reset in InterstitialEnded, since a failed first
  // interstitial also has to leave the cancel-fail signal. It precedes the fail event for the same
  // reason as in ShowFailure.
  OnInterstitialShowFailed();
  TouchesEnableEvent.Raise();
  InterstitialFailEvent.Raise(location);
}

void PMCrossPromoMechanism::OnViewBannerClick(const std::string& location, const AppPointer& app) {
  if (const auto campaign = Campaign(location)) campaign->CrossPromoWasClicked(app);
  // The clicked picture leaves the cache before listeners hear of the click, so a ShowBanner from
  // one of them does not bring it back. The reload comes last, and the clicked application is
  // passed on to be avoided.
  cachedTexture.erase(BannerKey(location));
  BannerClickedEvent.Raise(location);
  ReloadBanner(location, app);
}

void PMCrossPromoMechanism::OnViewBannerClose(const std::string& location, const AppPointer&) {
  cachedTexture.erase(BannerKey(location));
  BannerFinnishedEvent.Raise(location);
}

void PMCrossPromoMechanism::OnViewBannerFail(const std::string& location, const AppPointer&) {
  cachedTexture.erase(BannerKey(location));
  BannerFailEvent.Raise(location);
}

void PMCrossPromoMechanism::OnViewBannerHide(const std::string& location, const AppPointer&) {
  // Hiding uses up the cached picture as well, so the next ShowBanner picks an application again
  // and downloads, unless a new banner was cached meanwhile.
  cachedTexture.erase(BannerKey(location));
  BannerHideEvent.Raise(location);
}

// Only counts the click for the campaign; no event is raised. There is no cached entry to remove
// for this kind.
void PMCrossPromoMechanism::OnViewScreenAdClick(const std::string& location, const AppPointer& app) {
  if (const auto campaign = Campaign(location)) campaign->CrossPromoWasClicked(app);
}

void PMCrossPromoMechanism::OnViewScreenAdFail(const std::string& location, const AppPointer&) {
  Step("screen advertisement failed at " + location);
  ScreenAdFailEvent.Raise(location);
}

void PMCrossPromoMechanism::OnViewScreenAdHide(const std::string& location, const AppPointer&) {
  ScreenAdHideEvent.Raise(location);
}

}  // namespace PM
