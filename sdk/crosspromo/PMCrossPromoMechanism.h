#pragma once
// The cross-promotion engine: one scene object, "PMCPMechanism", owning the
// campaigns of the cross-promotion document.
//
// The document. Its address is kept in the device key "PM_CP_CONF" (first
// taken from the local parameter of that name) and fetched with the
// device's country appended as "?lang=" + code, even after a query of its
// own. An "http://" address is refused and counts as none: the document
// decides what the game promotes and links to, so it only comes over TLS.
// Without an address the engine is ready after one frame with no campaigns;
// a failed download keeps the campaigns it had; only a parse empties them.
// Each attempt ends in CrossPromoAfterInitEvent; a parsed document raises
// CrossPromoInitSuccessEvent first. The document's format is described in
// PMCrossPromoDocument.md beside this file.
//
// The display side. Callers ask per location (a campaign name such as
// "DEFAULT") to cache or show an interstitial, a banner, a screen
// advertisement or a video; the engine picks the application through the
// campaign, downloads the creative's picture, hands it to its view
// (PMCrossPromoObject) and reports every outcome with the location. Cached
// pictures are kept per location (banners under location + "_B") while
// their application may still show; a replaced one is dropped at once.
// Every interstitial handed towards the view takes the game's touches
// (TouchesDisableEvent) and each of its ends (a click, a closing, a failure,
// or the engine going while it is on screen) gives them back once
// (TouchesEnableEvent). The first interstitial at start keeps its picture
// in the plug-in manager's resource cache under "PMCPFIRST_" + application
// id, so that a later start shows it without a download. The code of the display side is in
// PMCrossPromoMechanismShows.cpp.
//
// Class-wide, surviving engines and documents: the keyword sequences, the
// radio tracks, the playable lists, the last refresh time and the flags of
// the first advertisement at start. The plug-in manager reads the one-shot
// cancel-fail flag on its advertisement-failure path: when the first
// interstitial at start fails, it skips its fallback advertisement once.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "engine/text/DateTime.h"
#include "sdk/crosspromo/PMCrossPromoTypes.h"
#include "sdk/crosspromo/PMCrossPromoVideoData.h"

namespace Engine {
class Transform;
}

namespace Orvandel::Assets {
class Texture2D;
}

namespace PM {

class AdSequenceReader;
class PMCrossPromoApplication;
class PMCrossPromoCampaign;
class PMCrossPromoCreative;
class PMCrossPromoObject;

class PMCrossPromoMechanism final
    : public ::Engine::Behaviour,
      public ::Engine::SceneSingleton<PMCrossPromoMechanism, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* ObjectName = "PMCPMechanism";
  static constexpr const char* AddressKey = "PM_CP_CONF";
  using CampaignMap = std::map<std::string, std::shared_ptr<PMCrossPromoCampaign>>;
  using SequencePointer = std::shared_ptr<AdSequenceReader>;
  using Texture = std::shared_ptr<::Orvandel::Assets::Texture2D>;
  using CreativePointer = std::shared_ptr<PMCrossPromoCreative>;
  using AppPointer = std::shared_ptr<PMCrossPromoApplication>;
  using CachedCreative = std::pair<CreativePointer, Texture>;
  using LocationEvent = ::Engine::Event<const std::string&>;
  static constexpr const char* FirstPictureTagPrefix = "PMCPFIRST_";
  static constexpr const char* BannerKeySuffix = "_B";
  // The overlay camera's layer ("VelmoCamera", PMCameraControler), which
  // the view and the touch dispatcher use.
  static constexpr int OverlayLayer = 31;

  // Makes the engine under the parent and starts loading its document, when
  // none exists yet.
  static void StartCrossPromoMechanism(::Engine::Transform* parent);
  static bool ExistsInstance() { return Instance() != nullptr; }
  // An engine exists and its latest document attempt has ended.
  static bool IsAfterInitialization();

  // True exactly once after a failed first interstitial; reading clears it.
  static bool CancelFail();
  // The first interstitial at start is under way.
  static bool FirstInterstitialOn() { return firstInterstitialOn; }
  static void SetFirstInterstitialOn(bool on) { firstInterstitialOn = on; }
  // The first advertisement was a video and has been watched.
  static void FirstVideoWatched() { firstInterstitialOn = false; }
  // An interstitial show failed before or in the view: a failure of the
  // first interstitial at start turns into the one-shot cancel-fail signal.
  static void OnInterstitialShowFailed();
  // Set by the host once its first configuration has been applied.
  static void AfterFirstConfig(bool applied) { afterFirstConfig = applied; }
  static bool IsAfterFirstConfig() { return afterFirstConfig; }

  // Local time of the engine's start and of the end of every download.
  static ::Engine::DateTime LastRefreshTime() { return lastRefreshTime; }

  // The document's keyword sequences; none until a document gives one.
  static SequencePointer InterstitialKeywordsSequence() { return interstitialKeywordsSequence; }
  static SequencePointer VideoKeywordsSequence() { return videoKeywordsSequence; }
  static SequencePointer InterstitialVideoKeywordsSequence() { return interstitialVideoKeywordsSequence; }
  static SequencePointer BannerKeywordsSequence() { return bannerKeywordsSequence; }

  // The document's "configOverride", raised during a parse once the plug-in
  // manager is ready: its object, or nothing when it is not an object.
  static inline ::Engine::Event<const std::optional<::Engine::JsonValue>&> ConfigUpdateEvent;

  // The address fetched for a document address.
  static std::string RequestUrl(const std::string& address);

  // Takes the address from "PM_CP_CONF", else from the local parameter
  // (stored when not empty), and loads it. The flag is not used.
  void Initialize(::Engine::Transform* parent, bool isOnStart);
  void Initialize(::Engine::Transform* parent, const std::string& address);
  void Initialize(::Engine::Transform* parent, const char* address) { Initialize(parent, std::string(address)); }
  // Stores a new address and loads it: at once when the engine is ready,
  // else once the load under way has ended (once per call).
  void RefreshConfig(const std::string& address);
  void RefreshConfigWhenReady();
  void ParseCrossPromoConfig(const std::string& text, bool initialConfig);

  const CampaignMap& Campaigns() const { return campaigns; }
  // The campaign of a location, or none.
  std::shared_ptr<PMCrossPromoCampaign> Campaign(const std::string& location) const;
  bool AfterInitialization() const { return afterInitialization; }

  ::Engine::Event<> CrossPromoInitSuccessEvent;
  ::Engine::Event<> CrossPromoAfterInitEvent;

  // ---- display side (PMCrossPromoMechanismShows.cpp)

  // With isFirstAd a cached picture is not used.
  void ShowInterstitial(const std::string& location, bool isFirstAd);
  void CacheInterstitial(const std::string& location, const std::string& variant);
  // A campaign, a cached picture and an application the campaign may still
  // show.
  bool IsCachedInterstitial(const std::string& location);
  void ShowBanner(const std::string& location);
  // The banner's variant is the plug-in manager's current banner entry's;
  // the argument is not used.
  void CacheBanner(const std::string& location, const std::string& variant);
  bool IsCachedBanner(const std::string& location);
  // At once, or at the end of a banner download under way.
  void HideBanner();
  // Without a campaign nothing happens and nothing is raised.
  void ShowScreenAd(const std::string& location);
  void HideScreenAd();
  void CacheVideo(const std::string& location, const std::string& variant);
  void ShowVideoForCoin(const std::string& variant);
  void ShowVideoOnStart(const std::string& location);
  void CacheInterstitialVideo(const std::string& location, const std::string& variant);
  void ShowInterstitialVideo(const std::string& variant);
  // The first advertisement at start: at most one attempt once the host's
  // first configuration is in.
  void InitFirstAd(bool blockAllAds);
  void CrossPromoFirstAdAfterParse() { InitFirstAd(false); }
  void OnTouchesEnable() { TouchesEnableEvent.Raise(); }
  void OnTouchesDisable() { TouchesDisableEvent.Raise(); }
  void OnScreenAdFinnished(const std::string& location) { ScreenAdFinnishedEvent.Raise(location); }

  PMCrossPromoObject* CrossPromoObj() const { return crossPromoObj.Get(); }
  const std::map<std::string, CachedCreative>& CachedTexture() const { return cachedTexture; }
  bool ShowingBanner() const { return showingBanner; }
  bool IsFirstInit() const { return isFirstInit; }

  // Each with the location, unless said otherwise.
  LocationEvent InterstitialFinnishedEvent;
  LocationEvent InterstitialFailEvent;
  LocationEvent InterstitialCacheFinnishedEvent;
  LocationEvent InterstitialCacheFailEvent;
  LocationEvent BannerFinnishedEvent;
  LocationEvent BannerClickedEvent;
  LocationEvent BannerHideEvent;
  LocationEvent BannerFailEvent;
  LocationEvent BannerCacheFinnishedEvent;
  LocationEvent BannerCacheFailEvent;
  LocationEvent ScreenAdFailEvent;
  LocationEvent ScreenAdHideEvent;
  LocationEvent ScreenAdFinnishedEvent;
  // With the application id.
  LocationEvent VideoCacheSucces;
  LocationEvent interstitialVideoCacheSucces;
  // With the variant.
  LocationEvent VideoCacheFailEvent;
  LocationEvent interstitialVideoCacheFailEvent;
  LocationEvent VideoFinnishedEvent;
  LocationEvent VideoFailEvent;
  LocationEvent VideoCacheFinnishedEvent;
  ::Engine::Event<> TouchesDisableEvent;
  ::Engine::Event<> TouchesEnableEvent;
  // Right before the first interstitial at start is asked for.
  static inline ::Engine::Event<> InterstitialWillShowEvent;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ::Engine::Routine GetConfig(std::string address, bool initialConfig);
  ::Engine::Routine WaitBeforeInitFail();
  void StartLoading(const std::string& address, bool initialConfig);
  void OnCrossPromoInitSuccess(bool initialConfig);
  void FinishAttempt();
  void ReloadsAfterInit();
  // The address, or "" when it may not be fetched.
  static std::string Fetchable(std::string address);
  void CreateView(::Engine::Transform* dispatcherParent);
  void ListenToView(bool listen);
  ::Engine::Routine DownloadRedCross(std::string url);

  // ---- display side
  // A picture download's end, which outlives a routine stopped on the way.
  struct Download {
    Texture texture;
    bool done = false;
  };
  // Starts the download of a picture; done (with a picture or none) later.
  static std::shared_ptr<Download> StartDownload(const std::string& url);
  void Display(const CreativePointer& creative, const std::string& location, Texture texture);
  void ShowFailure(const std::string& location);
  ::Engine::Routine DownloadCreative(CreativePointer creative, std::string location, bool onlyCache,
                                     PMCrossPromoCreativeType kind, bool reload);
  void InterstitialSuccess(const CreativePointer& creative, const std::string& location, bool onlyCache,
                           Texture texture);
  void BannerSuccess(const CreativePointer& creative, const std::string& location, bool onlyCache, bool reload,
                     Texture texture);
  void BannerFailure(const std::string& location, bool onlyCache, bool reload);
  void CarryOutPendingHide(const std::string& location);
  void ReloadBanner(const std::string& location, const AppPointer& last);
  void StoreCached(const std::string& key, CachedCreative entry);
  bool IsCachedShowable(const std::string& location, const std::string& key);
  void OnFirstPictureLoaded(Texture texture, const std::string& tag);
  void OnFirstPictureFailed(const std::string& tag);
  void StopWaitingForFirstPicture();
  void ShowFirstCrossPromoWhenApplicationInfoIsReady();

  void OnViewInterstitialClick(const std::string& location, const AppPointer& app);
  void OnViewInterstitialClose(const std::string& location, const AppPointer& app);
  void OnViewInterstitialFail(const std::string& location, const AppPointer& app);
  void OnViewBannerClick(const std::string& location, const AppPointer& app);
  void OnViewBannerClose(const std::string& location, const AppPointer& app);
  void OnViewBannerFail(const std::string& location, const AppPointer& app);
  void OnViewBannerHide(const std::string& location, const AppPointer& app);
  void OnViewScreenAdClick(const std::string& location, const AppPointer& app);
  void OnViewScreenAdFail(const std::string& location, const AppPointer& app);
  void OnViewScreenAdHide(const std::string& location, const AppPointer& app);
  void InterstitialEnded(const std::string& location);

  CampaignMap campaigns;
  std::map<std::string, CachedCreative> cachedTexture;
  ::Engine::Handle<PMCrossPromoObject> crossPromoObj;
  bool isFirstInit = true;
  std::string firstLocation;
  CreativePointer firstCreative;
  std::string firstTag;
  bool showingBanner = false;
  bool hideBanner = false;
  AppPointer currentVideoApp;
  std::optional<PMCrossPromoVideoData> videoAdData;
  AppPointer currentInterstitialVideoApp;
  std::optional<PMCrossPromoVideoData> interstitialVideoAdData;
  bool afterInitialization = false;
  // Reloads asked for while a load was under way.
  int32_t pendingReloads = 0;

  static inline bool cancelFail = false;
  static inline bool firstInterstitialOn = false;
  static inline bool afterFirstConfig = false;
  static inline ::Engine::DateTime lastRefreshTime;
  static inline SequencePointer interstitialKeywordsSequence;
  static inline SequencePointer videoKeywordsSequence;
  static inline SequencePointer interstitialVideoKeywordsSequence;
  static inline SequencePointer bannerKeywordsSequence;
  static inline ::Engine::RunWide runWide_{cancelFail,
                                           firstInterstitialOn,
                                           afterFirstConfig,
                                           lastRefreshTime,
                                           interstitialKeywordsSequence,
                                           videoKeywordsSequence,
                                           interstitialVideoKeywordsSequence,
                                           bannerKeywordsSequence,
                                           ConfigUpdateEvent,
                                           InterstitialWillShowEvent};
};

}  // namespace PM
