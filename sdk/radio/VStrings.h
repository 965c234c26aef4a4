#pragma once
// The radio's fixed texts: the music service's endpoints, the names of the
// audio-ad tracking events (as VAST spells them), the device key of the last
// played playlist and the player's status texts.
//
// Every endpoint lies under one base, "https://" + the service's API host +
// "/". The host is the setting "apiHost" of resources/PluginManager/radio.json,
// read once; tests point it at their loopback service. The service's web
// site is the setting "webSite" beside it.

#include <string>
#include <string_view>

#include "engine/core/RunWide.h"

namespace BrevundMusicStreaming {

class VStrings {
 public:
  // Paths under the base.
  static constexpr const char* CATALOGUE = "api/v3/catalog";
  static constexpr const char* CONSENT = "api/v3/consent";
  static constexpr const char* ANALYTICS_SESSION = "api/v3/analytics/sessions";
  static constexpr const char* ANALYTICS_PLAYBACK = "api/v3/analytics/songs/playback";
  static constexpr const char* ANALYTICS_GENERAL = "api/v3/analytics/general";
  static constexpr const char* ANALYTICS_ADS = "api/v3/analytics/ads";
  static constexpr const char* ANALYTICS_CONSENT = "api/v3/analytics/consent";
  static constexpr const char* APIV2 = "api/v2/";

  // Audio-ad tracking events, the keys of a playable ad's tracking maps.
  static constexpr const char* Ad_Click = "click";
  static constexpr const char* Ad_Skip = "skip";
  static constexpr const char* Ad_Start = "start";
  static constexpr const char* Ad_FirstQuartile = "firstQuartile";
  static constexpr const char* Ad_Midpoint = "midpoint";
  static constexpr const char* Ad_ThirdQuartile = "thirdQuartile";
  static constexpr const char* Ad_Complete = "complete";
  static constexpr const char* Ad_Mute = "mute";
  static constexpr const char* Ad_Unmute = "unmute";
  static constexpr const char* Ad_Pause = "pause";
  static constexpr const char* Ad_Resume = "resume";
  static constexpr const char* Ad_Progress = "progress";
  static constexpr const char* Ad_CreativeView = "creativeView";
  static constexpr const char* Ad_ClickThrough = "clickThrough";
  static constexpr const char* Ad_ClickTracking = "clickTracking";
  static constexpr const char* Ad_CustomClick = "customClick";

  // Device key: int, the id of the last played playlist.
  static constexpr const char* LAST_PLAYED = "BREVUND_LAST_PLAYED";

  // Status texts of the player.
  static constexpr const char* BrevundPlayer = "Brevund music streaming";
  static constexpr const char* Loading = "Loading...";
  static constexpr const char* Retrying = "Retrying...";
  static constexpr const char* TimedOut = "Timed out";
  static constexpr const char* AdvertisementBuff = "Advertisement playing...";

  // The setting the host is read from, and its value when the file lacks it.
  static constexpr const char* SettingsResource = "PluginManager/radio";
  static constexpr const char* PlaceholderHost = "api.radio.placeholder.invalid";
  static constexpr const char* PlaceholderWebSite = "https://radio.placeholder.invalid/";

  // "https://<host>/".
  static std::string BaseUrl();
  // The base followed by a path under it.
  static std::string Endpoint(std::string_view path) { return BaseUrl() + std::string(path); }
  // The host in use: the setting, unless SetApiHost gave another.
  static const std::string& ApiHost();
  // Replaces the host for the rest of the run ("127.0.0.1:<port>" in tests).
  static void SetApiHost(std::string host) { apiHost_ = std::move(host); }
  // The service's web site, which the player's idle title links to: the
  // setting "webSite" of the same file.
  static const std::string& WebSite();

 private:
  static inline std::string apiHost_;  // empty: not read yet
  static inline std::string webSite_;  // empty: not read yet

 public:
  static inline ::Engine::RunWide runWide_{apiHost_, webSite_};
};

}  // namespace BrevundMusicStreaming
