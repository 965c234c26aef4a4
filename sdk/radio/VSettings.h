#pragma once
// What the radio learned at start-up and from the service's settings, as
// process-wide state: the listener's advertising id, the GDPR choice, the
// ad frequency, the listening-session tick, the geolocation and the session
// token. Each settings pass (start-up and every relogin) resets the token,
// the ad frequency and the tick length before reading the reply, then hands
// the ad-network blocks it finds to the network table.
//
// The settings block may come as JSON text inside a string (its quotes
// escaped); the pass undoes that before reading it. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/core/StdFunction.h"

namespace Engine {
class JsonValue;
}

namespace BrevundMusicStreaming {

struct AdNetworkUrl {
  std::optional<std::string> type;  // none: the entry could not be read
  std::string url;
};

// One ad network's block; its meaning belongs to the network.
struct AdNetworkSettings {
  int32_t priority = 0;
  std::vector<AdNetworkUrl> urls;
  int32_t vastversion = 0;
};

struct AppSettings {
  int32_t session_data_frequency = 0;  // seconds
  int32_t ad_frequency = 0;            // songs
  std::string geolocation_api;         // URL
};

// The four ad networks in the order their blocks are handed on.
enum class AdNetworkKind : int32_t { AdsWizz = 0, TritonDigital = 1, TargetSpot = 2, Instreamatic = 3 };

struct SettingsBlock {
  std::optional<AppSettings> appsettings;
  std::optional<AdNetworkSettings> adswizz;
  std::optional<AdNetworkSettings> tritondigital;
  std::optional<AdNetworkSettings> targetspot;
  std::optional<AdNetworkSettings> instreamatic;
};

struct SettingsRoot {
  std::optional<SettingsBlock> settings;
  std::string token;
};

// The geolocation lookup's reply.
struct GeoLocationRecord {
  std::string city;
  std::string country;
  std::string countryCode;
  float lat = 0;
  float lon = 0;
  std::string query;  // the device's IP address as the lookup saw it
  std::string region;
  std::string regionName;
  std::string status;
  std::string timezone;
  std::string zip;
};

class VSettings {
 public:
  static constexpr float DefaultDataBundleFrequency = 180;

  // Builds the network of one block and adds it to the radio's ad manager.
  // Filled by the audio-ad manager while it lives.
  using AdNetworkBuilder = std::function<void(AdNetworkKind, const AdNetworkSettings&)>;
  // Called before a pass hands its blocks on: that pass's networks replace
  // the earlier ones. Filled by the audio-ad manager while it lives.
  using AdNetworkPassStart = std::function<void()>;

  // The settings pass over the catalogue-and-settings reply.
  static void CreateSettings(const std::string& response);
  // The same from a reply already read (anything but an object is unreadable).
  static void CreateSettings(::Engine::JsonValue reply);
  // The geolocation reply; the ad networks are created next whatever it holds.
  static void GeoLocationCallback(const std::string& response);
  // Hands each present network block, in kind order, to the builder.
  static void CreateAdNetworks();

  static void SetAdNetworkBuilder(AdNetworkBuilder builder) { adNetworkBuilder_ = std::move(builder); }
  static void SetAdNetworkPassStart(AdNetworkPassStart start) { adNetworkPassStart_ = std::move(start); }

  static const std::string& AdvertisingID() { return advertisingID_; }
  static void SetAdvertisingID(std::string id) { advertisingID_ = std::move(id); }
  static bool IsClientIDGenerated() { return isClientIDGenerated_; }
  static void SetIsClientIDGenerated(bool value) { isClientIDGenerated_ = value; }
  static bool IsAdTrackingEnabled() { return isAdTrackingEnabled_; }
  static void SetIsAdTrackingEnabled(bool value) { isAdTrackingEnabled_ = value; }
  static const std::string& SessionToken() { return sessionToken_; }
  static void SetSessionToken(std::string token) { sessionToken_ = std::move(token); }
  static int32_t AdFrequency() { return adFrequency_; }
  static void SetAdFrequency(int32_t value) { adFrequency_ = value; }
  static float DataBundleFrequency() { return dataBundleFrequency_; }
  static void SetDataBundleFrequency(float seconds) { dataBundleFrequency_ = seconds; }
  static bool GDPRInEffect() { return gdprInEffect_; }
  static void SetGDPRInEffect(bool value) { gdprInEffect_ = value; }
  static bool GDPRConsent() { return gdprConsent_; }
  static void SetGDPRConsent(bool value) { gdprConsent_ = value; }
  static const std::string& GDPRConsentString() { return gdprConsentString_; }
  static void SetGDPRConsentString(std::string text) { gdprConsentString_ = std::move(text); }
  static bool IsSplashWindowShown() { return isSplashWindowShown_; }
  static void SetIsSplashWindowShown(bool value) { isSplashWindowShown_ = value; }
  static bool IsPreRollAdPlayed() { return isPreRollAdPlayed_; }
  static void SetIsPreRollAdPlayed(bool value) { isPreRollAdPlayed_ = value; }
  static bool UseGeolocation() { return useGeolocation_; }
  static void SetUseGeolocation(bool value) { useGeolocation_ = value; }
  static const std::string& GeoLocationAPI() { return geoLocationAPI_; }
  static const std::optional<GeoLocationRecord>& GeoLocation() { return geoLocation_; }
  static void SetGeoLocation(std::optional<GeoLocationRecord> record) { geoLocation_ = std::move(record); }
  static const std::optional<SettingsRoot>& Settings() { return settingsRoot_; }

  // The reply text with a settings block sent as a string turned back into
  // the object it holds.
  static std::string UnquoteSettingsBlock(std::string text);

 private:
  static inline std::string advertisingID_;
  static inline bool isClientIDGenerated_ = false;
  static inline bool isAdTrackingEnabled_ = false;
  static inline std::string sessionToken_;
  static inline int32_t adFrequency_ = 0;
  static inline float dataBundleFrequency_ = DefaultDataBundleFrequency;
  static inline bool gdprInEffect_ = false;
  static inline bool gdprConsent_ = false;
  static inline std::string gdprConsentString_;
  static inline bool isSplashWindowShown_ = false;
  static inline bool isPreRollAdPlayed_ = false;
  static inline bool useGeolocation_ = true;
  static inline std::string geoLocationAPI_;
  static inline std::optional<GeoLocationRecord> geoLocation_;
  static inline std::optional<SettingsRoot> settingsRoot_;
  static inline AdNetworkBuilder adNetworkBuilder_;
  static inline AdNetworkPassStart adNetworkPassStart_;

 public:
  static inline ::Engine::RunWide runWide_{advertisingID_,      isClientIDGenerated_, isAdTrackingEnabled_, sessionToken_,
                                           adFrequency_,        dataBundleFrequency_, gdprInEffect_,        gdprConsent_,
                                           gdprConsentString_,  isSplashWindowShown_, isPreRollAdPlayed_,   useGeolocation_,
                                           geoLocationAPI_,     geoLocation_,         settingsRoot_,        adNetworkBuilder_,
                                           adNetworkPassStart_};
};

}  // namespace BrevundMusicStreaming
