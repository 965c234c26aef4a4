#pragma once
// The plug-in manager's platform engine: one object, kept across scene
// loads, that the platform backend makes when the plug-in manager starts.
// It counts the starts, keeps the ad-sequence entries of the last
// interstitial and banner, writes what the cross-promotion start reads after
// each configuration, blocks the game's touches for the tester tools by a
// counter that stays 0 or 1, gives each provider its ids and the player's
// own advertising consent, and raises ConfigurationWasChangedEvent when new
// parameters have been applied.
//
// The later tools it calls (the overlay camera, the more-games window, the
// tester overlay, the counters and the log console) are reached through the
// hooks below, which those tools fill while they live. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "data/consent/ConsentTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "sdk/manager/PlatformParameters.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/Ad.h"

namespace PM {

class IMoreGamesWindow;
struct PMProvider;
class PMProvidersManager;

class PlatformPluginManager final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<PlatformPluginManager> {
 public:
  static constexpr const char* ObjectName = "PlatformPluginManager";
  static constexpr const char* NumberOfStartsKey = "PM_NUMBER_OF_STARTS";
  static constexpr const char* BlockAdsKey = PluginManager::AdsBlockedKey;
  static constexpr const char* StartOnKey = "PM_CP_START_ON";
  static constexpr const char* StartIsVideoKey = "PM_CP_START_IS_VIDEO";

  // The engine on its surviving object over these parameters (the one
  // there already when there is one).
  static PlatformPluginManager* Create(std::shared_ptr<PlatformParameters> parameters);

  // Once, when the plug-in manager starts: one more start counted, the
  // activity tracker, the provider registry and the overlay camera made,
  // the tester overlay prepared.
  void Initialize();
  // After the ready event: the overlay camera takes its size.
  void OnPluginManagerIsReady();
  // After each configuration: the device keys the cross-promotion start reads.
  void SetMainParameters();
  // An advertisement failed during gameplay: the fallback ad, unless the
  // first cross-promotion ad at start failed just before.
  void AdFail();
  bool BannerAllowed() const { return bannerAllowed_; }
  void SetBannerAllowed(bool allowed) { bannerAllowed_ = allowed; }

  // The entries of the last interstitial and of the banner now chosen; an
  // entry named "Empty" when there is none.
  static Ad LastAd() { return lastAd_.value_or(Ad()); }
  static Ad LastBanner() { return lastBanner_.value_or(Ad()); }
  static void SetLastAd(Ad ad) { lastAd_ = std::move(ad); }
  static void SetLastBanner(Ad ad) { lastBanner_ = std::move(ad); }

  static void BlockAdsAfterBuyingInapp();
  // A provider said its own screen sends the application to the background:
  // the next resume is no return from it. The desktop reports no resumes,
  // so nothing reads it here yet.
  bool IgnoresNextResume() const { return ignoreNextResume_; }
  // On return from the background.
  void RefreshCrossPromoAndIconsIfPossible();

  // The tester tools take the game's touches while they are open: the first
  // disable raises DisableAllTouchesEvent, each enable while taken gives
  // them back with EnableAllTouchesEvent. Nothing without an engine.
  static void DisableTouchesforTesterGUI();
  static void EnableTouchesforTesterGUI();
  int TesterTouchCounter() const { return testerTouchCounter_; }

  // Creates, registers and starts the record's provider (see the .cpp).
  void InitProvider(const std::string& tag, const PMProvider& record);
  // Tags whose providers are never started.
  void BlockProvider(const std::string& tag) { blockedProviders_.insert(tag); }
  PMProvidersManager* ProvidersManager() const;

  // The live local document; null without an engine.
  static PlatformParameters::Document* GetLocalParameters();
  // Raised each time parameter documents have been read and applied.
  static ::Engine::Event<>& ConfigurationWasChangedEvent() { return configurationWasChanged_; }
  // Applies a document as newly received, unless one is being read (then
  // the request is dropped with a log line). False when dropped.
  bool RefreshConfig(const PlatformParameters::Document& document);
  // A remote document has arrived: kept, then applied.
  void ApplyRemoteDocument(PlatformParameters::Document document);
  // Applications the more-games window would list; 0 when it may not show.
  int CountMoreGames() const;
  // The screen changed size: the tools recompute theirs.
  static void RecalculateScreenSizes();

  // [SECTION] Hooks of the tools above, each filled while its tool lives.
  // Filled by the overlay camera's VelmoCameraScript while it lives: the
  // camera follows its use count from readiness on.
  static inline std::function<void()> UpdateCamera;
  // Size recomputations. RecalculateCameraSize is filled by the overlay
  // camera's VelmoCameraScript while it lives, RecalculateFPSCounterSize by
  // the frame-rate counter FPSCounter while it lives, RecalculateConsoleSize
  // by the log console (Console) while it lives, RecalculateTesterGUISize by
  // the tester overlay (TesterGUI) while it lives.
  static inline std::function<void()> RecalculateCameraSize;
  static inline std::function<void()> RecalculateTesterGUISize;
  static inline std::function<void()> RecalculateFPSCounterSize;
  static inline std::function<void()> RecalculateConsoleSize;
  // Filled by the more-games window's templates (MoreGamesTemplates) while
  // they are registered: the window's instance, made on first use.
  static inline std::function<IMoreGamesWindow*()> MoreGamesWindow;
  // Filled at boot by the tester overlay's TesterGUITemplate: finds or
  // makes "TesterGUI" under the engine, in a developer build only.
  static inline std::function<void(::Engine::Transform*)> PrepareTesterGUI;
  // Filled by the log console's Console::Register at start-up: makes
  // "QZSDKConsole" under the engine when debug logging is on.
  static inline std::function<void(::Engine::Transform*)> CreateConsole;
  // Filled by the interstitial sequences of the ad providers: shows the
  // fallback ("save") ad; nothing fills it until they are built.
  static inline std::function<void()> ShowSaveAd;

 protected:
  void OnDestroy() override;

 private:
  void ApplyDebugSwitch();
  void CreateVelmoCamera();
  void OnFalseBackFromBackground();
  // Listens to the consent service, and follows the core so that a
  // restarted core's new service is listened to in turn.
  void ListenToConsent();
  void JoinConsentService();
  void LeaveConsentService();
  void OnCoreStarted();
  void OnConsentStatusChanged(::Orvandel::Privacy::ConsentType type, ::Orvandel::Privacy::ConsentStatus status);
  // Tells the live consenting providers when the recorded consent differs
  // from what they were last given.
  void PassConsentOn();
  // The player's recorded advertising-identifier consent: granted only.
  static bool AdvertisingConsent();

  std::shared_ptr<PlatformParameters> parameters_ = std::make_shared<PlatformParameters>();
  int testerTouchCounter_ = 0;
  bool bannerAllowed_ = true;
  std::set<std::string> blockedProviders_;
  // The consent service listened to (compared only: a core stopped
  // without telling may have ended it), and whether the core is followed.
  const void* listenedConsent_ = nullptr;
  bool followsCore_ = false;
  bool ignoreNextResume_ = false;
  // The consent the providers were last given.
  bool givenConsent_ = false;

  static inline std::optional<Ad> lastAd_;
  static inline std::optional<Ad> lastBanner_;
  static inline ::Engine::Event<> configurationWasChanged_;

 public:
  static inline ::Engine::RunWide runWide_{lastAd_,
                                           lastBanner_,
                                           configurationWasChanged_,
                                           UpdateCamera,
                                           RecalculateCameraSize,
                                           RecalculateTesterGUISize,
                                           RecalculateFPSCounterSize,
                                           RecalculateConsoleSize,
                                           MoreGamesWindow,
                                           PrepareTesterGUI,
                                           CreateConsole,
                                           ShowSaveAd};
};

}  // namespace PM
