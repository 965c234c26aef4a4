/*
 * Turns typed video requests into the strings the native entry points take, and named
 * notifications into events. Going out, LoadStream and ShowVideo both name the type through
 * CPVideoTypeName. Coming in, each receiver method hands a log label and its own event to
 * Notified. The two receivers hold separate events even where the names match, so a subscriber to
 * one hears nothing from the other.
 */
#include "sdk/crosspromo/CrossPromoAdsBinding.h"

#include "sdk/utilities/QZLogger.h"

namespace PM {
namespace {

// Logs before raising, so this line precedes whatever the handlers log. The event is raised
// whether or not logging is on.
void Notified(std::string_view what, ::Engine::Event<>& event) {
  if (QZLogger::DEBUG()) QZLogger::Info("CrossPromoAdsManager : CrossPromoAds " + std::string(what));
  event.Raise();
}

}  // namespace

// The enum's value is the index into kNames, so the names must stand in the enum's order.
std::string_view CPVideoTypeName(CPVideoType type) {
  static constexpr std::array<std::string_view, 2> kNames = {"interstitial", "video"};
  // Tied to the last enumerator: video is 1, so two names are needed. An enumerator added after
  // video must take its place here for the check to cover it.
  static_assert(kNames.size() == static_cast<size_t>(CPVideoType::video) + 1, "one name per video type");
  // A negative value turns into a huge size_t, so the single comparison below catches both ends of
  // the range and gives an empty name.
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

void CrossPromoAdsBinding::LoadStream(const std::string& url, int32_t duration, int32_t exitTime,
                                      const std::string& loop, CPVideoType type) {
  // Numbers go out as decimal text, 30 as "30"; url and loop pass unchanged.
  _LoadStream(url, std::to_string(duration), std::to_string(exitTime), loop, std::string(CPVideoTypeName(type)));
}

void CrossPromoAdsBinding::ShowVideo(CPVideoType type) { _CPShowVideo(std::string(CPVideoTypeName(type))); }

// ---------------------------------------------------------------- interstitial-video receiver

void CrossPromoInterstitialVideoAdsManager::InterstitialVideoClicked(const std::string&) {
  Notified("Interstitial Video Click", CrossPromoAdsManagerInterstitialVideoClickEvent);
}
void CrossPromoInterstitialVideoAdsManager::InterstitialVideoSuccess(const std::string&) {
  Notified("Interstitial Video Success", CrossPromoAdsManagerInterstitialVideoSuccessEvent);
}
void CrossPromoInterstitialVideoAdsManager::InterstitialVideoClose(const std::string&) {
  Notified("Interstitial Video Close", CrossPromoAdsManagerInterstitialVideoCloseEvent);
}
void CrossPromoInterstitialVideoAdsManager::InterstitialVideoFail(const std::string&) {
  Notified("Interstitial Video Fail", CrossPromoAdsManagerInterstitialVideoFailEvent);
}
void CrossPromoInterstitialVideoAdsManager::InterstitialVideoCanceled(const std::string&) {
  Notified("Interstitial Video Canceled", CrossPromoAdsManagerInterstitialVideoCanceledEvent);
}

// ---------------------------------------------------------------- both kinds

void CrossPromoAdsManager::VideoClicked(const std::string&) { Notified("Video Click", CrossPromoAdsManagerVideoClickEvent); }
void CrossPromoAdsManager::VideoSuccess(const std::string&) {
  Notified("Video Success", CrossPromoAdsManagerVideoSuccessEvent);
}
void CrossPromoAdsManager::VideoClose(const std::string&) { Notified("Video Close", CrossPromoAdsManagerVideoCloseEvent); }
void CrossPromoAdsManager::VideoFail(const std::string&) { Notified("Video Fail", CrossPromoAdsManagerVideoFailEvent); }
void CrossPromoAdsManager::VideoCanceled(const std::string&) {
  Notified("Video Canceled", CrossPromoAdsManagerVideoCanceledEvent);
}
void CrossPromoAdsManager::InterstitialVideoClicked(const std::string&) {
  Notified("Interstitial Video Click", CrossPromoAdsManagerInterstitialVideoClickEvent);
}
void CrossPromoAdsManager::InterstitialVideoSuccess(const std::string&) {
  Notified("Interstitial Video Success", CrossPromoAdsManagerInterstitialVideoSuccessEvent);
}
void CrossPromoAdsManager::InterstitialVideoClose(const std::string&) {
  Notified("Interstitial Video Close", CrossPromoAdsManagerInterstitialVideoCloseEvent);
}
void CrossPromoAdsManager::InterstitialVideoFail(const std::string&) {
  Notified("Interstitial Video Fail", CrossPromoAdsManagerInterstitialVideoFailEvent);
}
void CrossPromoAdsManager::InterstitialVideoCanceled(const std::string&) {
  Notified("Interstitial Video Canceled", CrossPromoAdsManagerInterstitialVideoCanceledEvent);
}

}  // namespace PM
