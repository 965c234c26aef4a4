#pragma once
// What an advertisement provider may offer the plug-in manager beside
// IProvider: showing an interstitial, caching one ahead, reporting its
// displays and clicks, and taking the game's touches while its own screen
// shows. A provider implements the ones it can. Events carrying a text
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

}  // namespace PM
