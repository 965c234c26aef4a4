/*
 * Specialises the shared build for four networks by overriding its steps. Each constructor calls
 * Build, which dispatches back into the overrides here; every BuildUrls runs the base step first,
 * then puts its own parameters into both stored URLs. What varies per request, the cache buster
 * and TargetSpot's ad ids, goes onto a copy in GetRequestUrl.
 */
#include "sdk/radio/AdNetworks.h"

#include "engine/text/GeneralFormat.h"
#include "sdk/radio/VSettings.h"

namespace BrevundMusicStreaming {

// ---- AdsWizz

AdsWizzNetwork::AdsWizzNetwork(const AdNetworkSettings& settings) { Build(settings, "AdsWizz"); }

void AdsWizzNetwork::SetListenerType() { m_listenerType = VSettings::IsAdTrackingEnabled() ? "gaid" : ""; }

void AdsWizzNetwork::SetListenerId() {
  m_listenerID = VSettings::IsClientIDGenerated() ? std::string() : VSettings::AdvertisingID();
}

void AdsWizzNetwork::BuildUrls() {
  AdNetworkBase::BuildUrls();
  // GeolocationStep has to run before the EU test below, since it may change m_userInEURegion as
  // well as return the record.
  if (const GeoLocationRecord* location = GeolocationStep()) AppendToUrls("&aw_0_azn.pcountry=" + location->countryCode);
  // The parameter is sent only for an EU listener and carries the consent, so a refusal goes out
  // as "false" rather than being left out.
  if (m_userInEURegion) AppendToUrls(std::string("&aw_0_req.gdpr=") + (VSettings::GDPRConsent() ? "true" : "false"));
  if (!VSettings::IsAdTrackingEnabled()) AppendToUrls("&aw_0_1st=1");
}

std::string AdsWizzNetwork::GetRequestUrl(Enums::AdType adType) {
  return CacheBusted(AdNetworkBase::GetRequestUrl(adType));
}

// ---- Triton Digital

TritonDigitalNetwork::TritonDigitalNetwork(const AdNetworkSettings& settings) { Build(settings, "Triton Digital"); }

void TritonDigitalNetwork::BuildUrls() {
  AdNetworkBase::BuildUrls();
  if (const GeoLocationRecord* location = GeolocationStep())
    AppendToUrls("&country=" + location->countryCode + "&postalcode=" + location->zip);
  AppendToUrls("&agent-os=android");
  if (m_userInEURegion) AppendToUrls(GdprIntParameters());
}

// ---- TargetSpot

TargetSpotNetwork::TargetSpotNetwork(const AdNetworkSettings& settings) { Build(settings, "TargetSpot"); }

void TargetSpotNetwork::BuildUrls() {
  AdNetworkBase::BuildUrls();
  if (const GeoLocationRecord* location = GeolocationStep()) {
    AppendToUrls("&ip=" + location->query + "&lat=" + ::Engine::FloatToText(location->lat) +
                 "&lon=" + ::Engine::FloatToText(location->lon));
    if (location->countryCode.find("US") != std::string::npos) AppendToUrls("&zip=" + location->zip);
  }
  if (m_userInEURegion) AppendToUrls(GdprIntParameters());
}

std::string TargetSpotNetwork::GetRequestUrl(Enums::AdType adType) {
  std::string url = AdNetworkBase::GetRequestUrl(adType);
  // Without this return an empty URL would gain "&fid[]=" parts and no longer look empty to
  // VAdHandler, which tells a missing URL by that.
  if (url.empty()) return url;
  // Ids 12 and 15 give "&fid[]=12&fid[]=15". A request does not clear the list, so the URL grows
  // with each new id.
  for (const std::string& id : m_completedAds) url += "&fid[]=" + id;
  return CacheBusted(std::move(url));
}

// ---- Instreamatic

InstreamaticNetwork::InstreamaticNetwork(const AdNetworkSettings& settings) { Build(settings, "Instreamatic"); }

void InstreamaticNetwork::BuildUrls() {
  AdNetworkBase::BuildUrls();
  // The word and the digit form both come from this one flag, so they cannot disagree within a
  // URL.
  const bool consent = VSettings::GDPRConsent();
  ReplaceInUrls("<<<GDPR_BOOL>>>", consent ? "true" : "false");
  ReplaceInUrls("<<<GDPR_INT>>>", consent ? "1" : "0");
  ReplaceInUrls("<<<GDPR_STRING>>>", VSettings::GDPRConsentString());
}

std::shared_ptr<AdNetworkBase> MakeAdNetwork(AdNetworkKind kind, const AdNetworkSettings& settings) {
  switch (kind) {
    case AdNetworkKind::AdsWizz: return std::make_shared<AdsWizzNetwork>(settings);
    case AdNetworkKind::TritonDigital: return std::make_shared<TritonDigitalNetwork>(settings);
    case AdNetworkKind::TargetSpot: return std::make_shared<TargetSpotNetwork>(settings);
    case AdNetworkKind::Instreamatic: return std::make_shared<InstreamaticNetwork>(settings);
  }
  // Reached only by a value outside the four cases, which a cast from an integer can produce.
  return nullptr;
}

}  // namespace BrevundMusicStreaming
