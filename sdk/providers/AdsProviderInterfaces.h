#pragma once
// What an advertisement provider may offer the plug-in manager beside
// IProvider: showing an interstitial, caching one ahead, reporting its
// displays and clicks, taking the game's touches while its own screen
// shows, and showing banners and rewarded videos. A provider implements the ones it can. Events carrying a text
// carry the provider's tag. Main thread.

#include <string>

#include "engine/core/Event.h"

namespace PM {

class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;
  virtual ::Engine::Event<>& AdFailEvent() = 0;
  virtual ::Engine::Event<>& EndOfAdEvent() = 0;
  virtual ::Engine::Event<>& EndOfMoreGamesEvent() = 0;
  virtual bool IsAdShowed() const = 0;
  // True when the interstitial for the placement was accepted.
  virtual bool ShowAd(const std::string& variant) = 0;
  virtual bool ShowMoreGames(const std::string& variant) = 0;
};

class ICachedInterstitial {
 public:
  virtual ~ICachedInterstitial() = default;
  virtual void CacheInterstitial(const std::string& variant) = 0;
  virtual bool IsInterstitialCached() const = 0;
  virtual ::Engine::Event<const std::string&, const std::string&>& GetInterstitialRequestEvent() = 0;
  virtual ::Engine::Event<const std::string&>& InterstitialCachedSuccessfulEvent() = 0;
  virtual ::Engine::Event<const std::string&>& InterstitialCachedFailEvent() = 0;
};

class IInterstitialTracking {
 public:
  virtual ~IInterstitialTracking() = default;
  virtual ::Engine::Event<const std::string&>& InterstitialClickedEvent() = 0;
  virtual ::Engine::Event<const std::string&>& InterstitialDisplayEvent() = 0;
};

class ITouchesDisablingPossible {
 public:
  virtual ~ITouchesDisablingPossible() = default;
  virtual ::Engine::Event<>& TouchesEnableEvent() = 0;
  virtual ::Engine::Event<>& TouchesDisableEvent() = 0;
};

// Where a banner stands on the screen.
enum class BannerPosition { BottomCenter };

class IBannerProvider {
 public:
  virtual ~IBannerProvider() = default;
  // True when the banner was accepted.
  virtual bool ShowBanner(BannerPosition position) = 0;
  virtual void HideBanner() = 0;
};

class IVideoProvider {
 public:
  virtual ~IVideoProvider() = default;
  virtual bool IsVideoAvailable(const std::string& variant) = 0;
  virtual void CacheVideo(const std::string& variant) = 0;
  // Shows a rewarded video for the placement.
  virtual void ShowVideo(const std::string& variant) = 0;
};

}  // namespace PM
