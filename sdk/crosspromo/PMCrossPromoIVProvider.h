#pragma once
// The "AAV" provider: cross-promotion interstitial videos offered to the
// plug-in manager's interstitial sequences. It caches and shows through
// the running cross-promotion engine, whose native player reports clicks
// and closings to the provider's own notification receiver. A show takes
// the game's touches (nested, counted) until the video ends; a click opens
// the promoted application's store page first. Where there is no native
// player (this platform) every cache fails at once, so that no video is
// offered, shown, or left holding the touches. Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "sdk/providers/AdsProviderInterfaces.h"
#include "sdk/providers/IProvider.h"

namespace PM {

class CrossPromoInterstitialVideoAdsManager;
class PMCrossPromoMechanism;

class PMCrossPromoIVProvider final : public ::Engine::Behaviour,
                                     public IProvider,
                                     public IAdsProvider,
                                     public ICachedInterstitial,
                                     public IInterstitialTracking,
                                     public ITouchesDisablingPossible {
 public:
  static constexpr const char* Tag = "AAV";
  static constexpr const char* StoreCampaign = "crosspromo_intesrtitialVideo";
  static constexpr const char* SwitchParameter = "PM_CROSS_PROMO_INTERSTITIAL_VIDEOS";

  ::Engine::Event<>& FalseBackFromBackgroundEvent() override { return falseBackFromBackground; }
  // Always on; a write changes nothing.
  bool IsProviderEnable() const override { return true; }
  void SetIsProviderEnable(bool) override {}
  std::string PluginVersion() const override { return pluginVersion; }
  void SetPluginVersion(std::string version) override { pluginVersion = std::move(version); }
  // Neither the parent nor the ids are used.
  void Initialize(::Engine::Transform* parent, const std::vector<std::string>& ids) override;

  ::Engine::Event<>& AdFailEvent() override { return adFail; }
  ::Engine::Event<>& EndOfAdEvent() override { return endOfAd; }
  ::Engine::Event<>& EndOfMoreGamesEvent() override { return endOfMoreGames; }
  bool IsAdShowed() const override { return true; }
  bool ShowAd(const std::string& variant) override;
  bool ShowMoreGames(const std::string&) override { return false; }

  void CacheInterstitial(const std::string& variant) override;
  bool IsInterstitialCached() const override { return interstitialLoaded; }
  ::Engine::Event<const std::string&, const std::string&>& GetInterstitialRequestEvent() override {
    return getInterstitialRequest;
  }
  ::Engine::Event<const std::string&>& InterstitialCachedSuccessfulEvent() override { return cachedSuccessful; }
  ::Engine::Event<const std::string&>& InterstitialCachedFailEvent() override { return cachedFail; }

  ::Engine::Event<const std::string&>& InterstitialClickedEvent() override { return clicked; }
  ::Engine::Event<const std::string&>& InterstitialDisplayEvent() override { return displayed; }

  ::Engine::Event<>& TouchesEnableEvent() override { return touchesEnable; }
  ::Engine::Event<>& TouchesDisableEvent() override { return touchesDisable; }
  // Nested: the touches come back at the last enable.
  void OnTouchesEnable();
  void OnTouchesDisable();

  // The receiver made at initialisation; none before.
  CrossPromoInterstitialVideoAdsManager* AdsManager() const { return adsManager.Get(); }
  const std::string& InterstitialVideoAdAppId() const { return interstitialVideoAdAppId; }
  int TouchesSemafor() const { return touchesSemafor; }

 protected:
  void OnDestroy() override;

 private:
  void OnCacheSuccess(const std::string& appId);
  void OnCacheFail(const std::string& variant);
  void OnClicked();
  void OnClosed();
  void StopListening();

  ::Engine::Event<> falseBackFromBackground;
  ::Engine::Event<> adFail;
  ::Engine::Event<> endOfAd;
  ::Engine::Event<> endOfMoreGames;
  ::Engine::Event<> touchesEnable;
  ::Engine::Event<> touchesDisable;
  ::Engine::Event<const std::string&, const std::string&> getInterstitialRequest;
  ::Engine::Event<const std::string&> cachedSuccessful;
  ::Engine::Event<const std::string&> cachedFail;
  ::Engine::Event<const std::string&> clicked;
  ::Engine::Event<const std::string&> displayed;

  ::Engine::Handle<PMCrossPromoMechanism> crossPromoMechanism;
  ::Engine::Handle<CrossPromoInterstitialVideoAdsManager> adsManager;
  std::string interstitialVideoAdAppId;
  std::string lastInterstitialVariant;
  bool interstitialLoaded = false;
  bool toldNoPlayer = false;
  std::string pluginVersion;
  int touchesSemafor = 0;
};

}  // namespace PM
