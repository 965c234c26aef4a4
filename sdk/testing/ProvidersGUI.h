#pragma once
// The tester overlay's providers panel: a table of the plug-in manager's
// providers, one row per live provider (tag and version, started, enabled)
// with buttons that cache and show its interstitial, banner or video on the
// spot, then the providers declared in the providers data but not started;
// or the raw text of a platform's providers data. It lives on the overlay's
// object and reads the live provider registry ("PMProvidersManager").
//
// While shown it listens to seven facade events, each of which brings the
// panel back after a test advertisement, and checks every two seconds of
// real time which providers hold a cached interstitial or a video; a tag
// leaves those sets only when its advertisement is shown. Main thread.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ImmediateGui.h"
#include "sdk/providers/PMProvider.h"

namespace PM {

class IProvider;
class PMProvidersManager;

class ProvidersGUI final : public ::Engine::ImmediateGuiBehaviour {
 public:
  static constexpr const char* version = "2.9.0";
  enum class AdType { interstitial, banner, video };
  // The platforms whose providers data the panel shows, as PMUtils numbers them.
  enum class Platform { iOS = 0, Android = 1, Amazon = 2, Editor = 3 };

  std::string adVariant = "TesterGUI";
  float guiStartHeightFactor = 0.15f;
  float fieldHeightFactor = 0.08f;
  float guiWidthFactor = 0.8f;
  float guiHeightFactor = 0.7f;
  float labelWidthFactor = 0.11f;
  float scrollbarWidthFactor = 0.05f;
  ::Engine::Color backgroundColor{0, 1, 1, 1};
  float backgroundOpacity = 0.85f;
  float cacheRefreshInterval = 2;

  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }
  void ShowProvidersGUI();
  void HideProvidersGUI();
  void Initialize();
  void RefreshProviders();
  bool GetProvidersManager();
  bool GetProviders();
  void LoadProvidersConfig(Platform platform);
  // The sizes and styles are rebuilt before the next pass.
  void RefreshGUINow() { stylesInitialized = false; }
  bool ShowAd(const std::string& tag, IProvider* provider, AdType type);
  void CacheAd(const std::string& tag, IProvider* provider);

  void DrawImmediateGui() override;

  bool Initialized() const { return initialized; }
  bool Hidden() const { return hidden; }
  bool ShowsProvidersConfig() const { return showProvidersConfig; }
  bool AdIsCurrentlyDisplayed() const { return adIsCurrentlyDisplayed; }
  const std::string& BannerShown() const { return bannerShown; }
  const std::set<std::string>& CachedAds() const { return cachedAds; }
  const std::set<std::string>& AvailableVideoProviders() const { return availableVideoProviders; }
  // The live providers' tags and the declared, unstarted ones', in order.
  const std::set<std::string>& ProviderTags() const { return providers; }
  const std::map<std::string, PMProvider>& ProvidersData() const { return providersData; }
  const std::string& ProvidersConfigText() const { return providersConfigText; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The registry's live providers by tag, read once a pass or check; the
  // live provider of a listed tag, null once it is gone.
  using LiveByTag = std::map<std::string, IProvider*>;
  LiveByTag LiveProviders() const;
  static IProvider* Provider(const LiveByTag& live, const std::string& tag);
  void RefreshCachedStatus();
  void PrepareStyles();
  void DrawNotInitialized();
  void DrawTable();
  void DrawProviderRow(const std::string& tag, IProvider& provider, const LiveByTag& live, float y);
  void DrawDeclaredRow(const std::string& tag, float y);
  void DrawSideButtons();
  void Subscribe();
  void Unsubscribe();
  void ShowListAgain();

  void OnEnableAllTouches();
  void OnBackFromBackground();
  void OnInterstitialClicked(const std::string& tag);
  void OnEndOfAd();
  void OnVideoWatchedWithSuccess(int amount);
  void OnVideoWatchingCancelled();
  void OnFailWhileWatchingVideo();
  void OnPluginManagerIsReady();

  bool initialized = false;
  bool stylesInitialized = false;
  bool hidden = true;
  bool showProvidersConfig = false;
  bool adIsCurrentlyDisplayed = false;
  bool refreshCachedStatus = false;
  bool subscribed = false;
  std::string bannerShown;
  float lastCacheRefreshTime = 0;
  int guiStartHeight = 0, guiWidth = 0, guiHeight = 0, fieldHeight = 0, labelWidth = 0;
  ::Engine::Handle<PMProvidersManager> providersManager;
  std::set<std::string> providers;
  std::map<std::string, PMProvider> providersData;
  std::set<std::string> cachedAds;
  std::set<std::string> availableVideoProviders;
  std::string providersConfigText;
  ::Engine::Vector2 scrollPosition;
  bool orientation = false;  // landscape
  struct Styles {
    ::Engine::GUIStyle box, button, header, name, trueLabel, falseLabel, textArea;
  };
  Styles styles;
};

}  // namespace PM
