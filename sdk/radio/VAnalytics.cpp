/*
 * Turns each report into a flat JSON object and posts it to the endpoint named by a VStrings
 * constant; Record builds the object and Send posts it. The constructor registers the first
 * instance, which holds the application id. Location, advertising id and tick length are read from
 * VSettings at the moment of the report.
 */
#include "sdk/radio/VAnalytics.h"

#include <charconv>
#include <cmath>

#include "engine/json/JsonValue.h"
#include "engine/math/Mathf.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VSettings.h"
#include "sdk/radio/VStrings.h"
#include "sdk/utilities/QZLogger.h"

namespace BrevundMusicStreaming {
namespace {

using ::Engine::JsonValue;

void Send(const char* endpoint, const JsonValue& record) { VNetwork::Post(VStrings::Endpoint(endpoint), record.ToJson()); }

JsonValue Record(std::initializer_list<std::pair<const char*, JsonValue>> members) {
  JsonValue record = JsonValue::MakeObject();
  for (const auto& [name, value] : members) record.Set(name, value);
  return record;
}

std::string OrUnspecified(const std::string& text) { return text.empty() ? VAnalytics::Unspecified : text; }

}  // namespace

VAnalytics::VAnalytics(const std::string& applicationId) {
  // While one instance is registered, another leaves instance_ alone and its own appID_ empty; its
  // reports still go out, with an empty applicationID where they carry one.
  if (instance_) return;
  appID_ = applicationId;
  instance_ = this;
}

VAnalytics::~VAnalytics() {
  // The end of an unregistered instance must not unregister the first.
  if (instance_ == this) instance_ = nullptr;
}

std::string VAnalytics::Country() {
  const auto& geo = VSettings::GeoLocation();
  // A missing location and one with an empty country give the same text, so the member is never
  // blank.
  return OrUnspecified(geo ? geo->country : std::string());
}

std::string VAnalytics::Ip() {
  const auto& geo = VSettings::GeoLocation();
  return OrUnspecified(geo ? geo->query : std::string());
}

void VAnalytics::SendSongState(const Song* song, bool wasSkipped) {
  if (!song) return;
  int32_t id = 0;
  const char* end = song->id.data() + song->id.size();
  const auto parsed = std::from_chars(song->id.data(), end, id);
  // from_chars stops at the first character it cannot use: "12a" yields 12 but leaves ptr short of
  // the end, and a number past int32 sets an error code. Both are refused, as is a leading space
  // or plus sign.
  if (song->id.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
    PM::QZLogger::Warning("VAnalytics: song id \"" + song->id + "\" is no decimal number; its play is not reported");
    return;
  }
  Send(VStrings::ANALYTICS_PLAYBACK, Record({{"song_id", id}, {"genre_id", song->playlist}, {"state", wasSkipped ? 0 : 1}}));
}

void VAnalytics::SendSessionDuration(int32_t multiplier) {
  // Halves to even, as the platform rounds.
  const double seconds = std::nearbyint(static_cast<double>(VSettings::DataBundleFrequency()) * multiplier);
  // The frequency is the service's choice: a product past int32 clamps.
  Send(VStrings::ANALYTICS_SESSION, Record({{"duration", ::Engine::Mathf::ToInt(seconds)}}));
}

void VAnalytics::SendInfo(const std::string& text) {
  Send(VStrings::ANALYTICS_GENERAL, Record({{"applicationID", appID_}, {"info", text}}));
}

void VAnalytics::AdRequested(const std::string& provider, bool isMidRoll) {
  Send(VStrings::ANALYTICS_ADS, Record({{"tag", "ad_requested"},
                                        {"applicationID", appID_},
                                        {"provider", provider},
                                        {"country", Country()},
                                        {"type", isMidRoll ? "midroll" : "preroll"}}));
}

void VAnalytics::AdError(const std::string& provider, const std::string& reason) {
  Send(VStrings::ANALYTICS_ADS, Record({{"tag", "ad_error"}, {"provider", provider}, {"reason", reason}}));
}

void VAnalytics::AdCompleted(const std::string& provider) {
  Send(VStrings::ANALYTICS_ADS, Record({{"tag", "ad_completed"}, {"provider", provider}, {"country", Country()}}));
}

void VAnalytics::SaveConsent(const std::string& consent) {
  Send(VStrings::ANALYTICS_CONSENT,
       Record({{"ip", Ip()}, {"clientId", VSettings::AdvertisingID()}, {"consent", consent}}));
}

}  // namespace BrevundMusicStreaming
