#include "sdk/radio/VSettings.h"

#include <array>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/utilities/QZLogger.h"
#include "sdk/utilities/StringUtils.h"

namespace BrevundMusicStreaming {
namespace {

using ::Engine::JsonValue;

std::optional<AdNetworkSettings> ReadNetwork(const JsonValue* block) {
  if (!block || !block->IsObject()) return std::nullopt;
  AdNetworkSettings network;
  network.priority = (*block)["priority"].AsInt();
  network.vastversion = (*block)["vastversion"].AsInt();
  for (const JsonValue& entry : (*block)["urls"].Items()) {
    const JsonValue* type = entry.IsObject() ? entry.Find("type") : nullptr;
    network.urls.push_back({type && type->IsString() ? std::optional<std::string>(type->AsString()) : std::nullopt,
                            entry["url"].AsString()});
  }
  return network;
}

std::optional<SettingsBlock> ReadBlock(const JsonValue* value) {
  if (!value || !value->IsObject()) return std::nullopt;
  SettingsBlock block;
  if (const JsonValue* app = value->Find("appsettings"); app && app->IsObject()) {
    block.appsettings = AppSettings{(*app)["session_data_frequency"].AsInt(), (*app)["ad_frequency"].AsInt(),
                                    (*app)["geolocation_api"].AsString()};
  }
  block.adswizz = ReadNetwork(value->Find("adswizz"));
  block.tritondigital = ReadNetwork(value->Find("tritondigital"));
  block.targetspot = ReadNetwork(value->Find("targetspot"));
  block.instreamatic = ReadNetwork(value->Find("instreamatic"));
  return block;
}

// The reply as an object whose settings block is an object. A block sent as
// a string is read from that string, which undoes its escapes exactly; only
// a reply that is no JSON at all gets the textual unquoting, which would
// also change a song title such as "{Live}" in a reply that reads already.
// A settings block sent as a string is read as the object it holds.
JsonValue WithSettingsObject(JsonValue root) {
  if (const JsonValue* block = root.Find("settings"); block && block->IsString()) {
    auto inner = ::Engine::JsonReader::Parse(*block->GetString());
    root.Set("settings", inner ? std::move(inner.value) : JsonValue());
  }
  return root;
}

std::optional<JsonValue> ReadRoot(const std::string& response) {
  auto read = ::Engine::JsonReader::Parse(response);
  if (read && read.value.IsObject()) return std::move(read.value);
  auto unquoted = ::Engine::JsonReader::Parse(VSettings::UnquoteSettingsBlock(response));
  if (unquoted && unquoted.value.IsObject()) return std::move(unquoted.value);
  return std::nullopt;
}

}  // namespace

std::string VSettings::UnquoteSettingsBlock(std::string text) {
  // In this order: the opening quote, the escaped quotes inside, the closing quote.
  PM::StringUtils::ReplaceAll(text, "\"{", "{");
  PM::StringUtils::ReplaceAll(text, "\\\"", "\"");
  PM::StringUtils::ReplaceAll(text, "}\"", "}");
  return text;
}

void VSettings::CreateSettings(const std::string& response) {
  std::optional<JsonValue> read = ReadRoot(response);
  CreateSettings(read ? std::move(*read) : JsonValue());
}

void VSettings::CreateSettings(JsonValue reply) {
  sessionToken_.clear();
  adFrequency_ = 0;
  dataBundleFrequency_ = DefaultDataBundleFrequency;

  if (!reply.IsObject()) {
    ::Engine::Debug::LogWarning("Radio: settings unreadable");
    return;
  }
  const JsonValue read = WithSettingsObject(std::move(reply));
  SettingsRoot root;
  root.settings = ReadBlock(read.Find("settings"));
  root.token = read["token"].AsString();
  settingsRoot_ = root;

  if (root.settings && root.settings->appsettings) {
    const AppSettings& app = *root.settings->appsettings;
    adFrequency_ = app.ad_frequency;
    // A tick shorter than a second (or none) would post every frame.
    if (app.session_data_frequency >= 1) dataBundleFrequency_ = static_cast<float>(app.session_data_frequency);
    geoLocationAPI_ = app.geolocation_api;
    if (!geoLocationAPI_.empty() && useGeolocation_) {
      VNetwork::Get(geoLocationAPI_, [](const std::string& reply) { GeoLocationCallback(reply); });
    } else {
      CreateAdNetworks();
    }
  }
  if (!root.token.empty()) sessionToken_ = root.token;
}

void VSettings::GeoLocationCallback(const std::string& response) {
  if (!response.empty() && response.find("success") != std::string::npos) {
    const auto read = ::Engine::JsonReader::Parse(response);
    if (read && read.value.IsObject()) {
      const JsonValue& v = read.value;
      geoLocation_ = GeoLocationRecord{v["city"].AsString(),   v["country"].AsString(),  v["countryCode"].AsString(),
                                       v["lat"].AsFloat(),     v["lon"].AsFloat(),       v["query"].AsString(),
                                       v["region"].AsString(), v["regionName"].AsString(), v["status"].AsString(),
                                       v["timezone"].AsString(), v["zip"].AsString()};
    } else {
      PM::QZLogger::Warning("VSettings: the geolocation reply is no JSON object; the location is kept");
    }
  }
  CreateAdNetworks();
}

void VSettings::CreateAdNetworks() {
  if (!settingsRoot_ || !settingsRoot_->settings) return;
  const SettingsBlock& block = *settingsRoot_->settings;
  const std::array<std::pair<AdNetworkKind, const std::optional<AdNetworkSettings>*>, 4> networks = {{
      {AdNetworkKind::AdsWizz, &block.adswizz},
      {AdNetworkKind::TritonDigital, &block.tritondigital},
      {AdNetworkKind::TargetSpot, &block.targetspot},
      {AdNetworkKind::Instreamatic, &block.instreamatic},
  }};
  // Copies: the slots may be filled anew while they run.
  const AdNetworkBuilder builder = adNetworkBuilder_;
  if (const AdNetworkPassStart start = adNetworkPassStart_) start();
  for (const auto& [kind, network] : networks)
    if (*network && builder) builder(kind, **network);
}

}  // namespace BrevundMusicStreaming
