#pragma once
// The calls into the platform's native video player for cross-promotion
// videos, and the two receivers of its notifications by name. This
// platform has no native player: the calls convert their values as a
// player would take them and reach nothing, no notification ever arrives,
// and HasNativePlayer says so, so that nobody waits for a video that
// cannot play. Each notification logs itself while the SDK logs and raises
// its own event. Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace PM {

enum class CPVideoType : int32_t { interstitial = 0, video = 1 };

// The player takes the type by its name.
std::string_view CPVideoTypeName(CPVideoType type);

class CrossPromoAdsBinding {
 public:
  static bool HasNativePlayer() { return false; }
  // Durations and exit times in whole seconds.
  static void LoadStream(const std::string& url, int32_t duration, int32_t exitTime, const std::string& loop,
                         CPVideoType type);
  static void ShowVideo(CPVideoType type);

 private:
  // The native entry points; none on this platform.
  static void _LoadStream(const std::string& /*url*/, const std::string& /*duration*/,
                          const std::string& /*exitTime*/, const std::string& /*loop*/, const std::string& /*type*/) {}
  static void _CPShowVideo(const std::string& /*type*/) {}
};

// Receives the player's interstitial-video notifications.
class CrossPromoInterstitialVideoAdsManager final : public ::Engine::Behaviour {
 public:
  static constexpr const char* ObjectName = "CrossPromoInterstitialVideoAdsManager";

  // The argument is the player's and not read.
  void InterstitialVideoClicked(const std::string& message);
  void InterstitialVideoSuccess(const std::string& message);
  void InterstitialVideoClose(const std::string& message);
  void InterstitialVideoFail(const std::string& message);
  void InterstitialVideoCanceled(const std::string& message);

  ::Engine::Event<> CrossPromoAdsManagerInterstitialVideoClickEvent;
  ::Engine::Event<> CrossPromoAdsManagerInterstitialVideoSuccessEvent;
  ::Engine::Event<> CrossPromoAdsManagerInterstitialVideoCloseEvent;
  ::Engine::Event<> CrossPromoAdsManagerInterstitialVideoFailEvent;
  ::Engine::Event<> CrossPromoAdsManagerInterstitialVideoCanceledEvent;
};

// Receives both kinds of notification; a platform with a native player
// attaches it to the mechanism's "CrossPromoAdsManager" object.
class CrossPromoAdsManager final : public ::Engine::Behaviour {
 public:
  static constexpr const char* ObjectName = "CrossPromoAdsManager";

  void VideoClicked(const std::string& message);
  void VideoSuccess(const std::string& message);
  void VideoClose(const std::string& message);
  void VideoFail(const std::string& message);
  void VideoCanceled(const std::string& message);
  void InterstitialVideoClicked(const std::string& message);
  void InterstitialVideoSuccess(const std::string& message);
  void InterstitialVideoClose(const std::string& message);
  void InterstitialVideoFail(const std::string& message);
  void InterstitialVideoCanceled(const std::string& message);

  ::Engine::Event<> CrossPromoAdsManagerVideoClickEvent;
  ::Engine::Event<> CrossPromoAdsManagerVideoSuccessEvent;
  ::Engine::Event<> CrossPromoAdsManagerVideoCloseEvent;
  ::Engine::Event<> CrossPromoAdsManagerVideoFailEvent;
  ::Engine::Event<> CrossPromoAdsManagerVideoCanceledEvent;
  ::Engine::Event<> CrossPromoAdsManagerInterstitialVideoClickEvent;
  ::Engine::Event<> CrossPromoAdsManagerInterstitialVideoSuccessEvent;
  ::Engine::Event<> CrossPromoAdsManagerInterstitialVideoCloseEvent;
  ::Engine::Event<> CrossPromoAdsManagerInterstitialVideoFailEvent;
  ::Engine::Event<> CrossPromoAdsManagerInterstitialVideoCanceledEvent;
};

}  // namespace PM
