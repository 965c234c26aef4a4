/*
 * Turns a settings block into two stored request URLs and hands out the one a break needs. Build
 * reads the block, then calls the virtual listener and URL steps, whose overrides add a network's
 * own parameters through AppendToUrls and ReplaceInUrls. The EU flag starts from the GDPR setting
 * and GeolocationStep may replace it, so whatever depends on it must come after that call.
 */
#include "sdk/radio/AdNetworkBase.h"

#include <algorithm>

#include "engine/text/GeneralFormat.h"
#include "engine/text/TextCase.h"
#include "sdk/radio/VAnalytics.h"
#include "sdk/radio/VSettings.h"
#include "sdk/radio/VUtils.h"
#include "sdk/utilities/QZLogger.h"
#include "sdk/utilities/StringUtils.h"

namespace BrevundMusicStreaming {

void AdNetworkBase::Build(const AdNetworkSettings& settings, std::string_view displayName) {
  m_prerollUrl.clear();
  m_midrollUrl.clear();
  m_completedAds.clear();
  for (const AdNetworkUrl& entry : settings.urls) {
    if (!entry.type) {
      // The URLs read so far are kept; the rest of the list is not read.
      PM::QZLogger::Warning("Couldn't get " + std::string(displayName) + " ad urls: the entry has no type");
      if (VAnalytics* analytics = VAnalytics::Instance())
        analytics->SendInfo("Error parsing " + std::string(displayName) + " ad url");
      break;
    }
    // A later entry of the same type replaces an earlier one, and other types are ignored.
    if (*entry.type == "preroll") m_prerollUrl = entry.url;
    if (*entry.type == "midroll") m_midrollUrl = entry.url;
  }
  m_priority = settings.priority;
  m_VASTVersion = settings.vastversion;
  m_userInEURegion = VSettings::GDPRInEffect();
  // These calls are virtual, so Build has to run from the derived constructor's body; from the
  // base constructor they would reach the base versions. BuildUrls comes last because it writes in
  // the type and id set just before.
  SetListenerType();
  SetListenerId();
  BuildUrls();
}

void AdNetworkBase::AddCompletedAdId(const std::string& id) {
  if (std::find(m_completedAds.begin(), m_completedAds.end(), id) == m_completedAds.end()) m_completedAds.push_back(id);
}

std::string AdNetworkBase::GetRequestUrl(Enums::AdType adType) {
  return adType == Enums::AdType::Midroll ? m_midrollUrl : m_prerollUrl;
}

void AdNetworkBase::SetListenerType() { m_listenerType = VSettings::IsAdTrackingEnabled() ? "gaid" : "app"; }

void AdNetworkBase::SetListenerId() { m_listenerID = VSettings::AdvertisingID(); }

void AdNetworkBase::BuildUrls() {
  ReplaceInUrls(ListenerTypePlaceholder, m_listenerType);
  ReplaceInUrls(ListenerIdPlaceholder, m_listenerID);
}

// A URL the settings did not give stays empty, so that asking for it still
// says there is none rather than sending the parameters alone.
void AdNetworkBase::AppendToUrls(std::string_view text) {
  if (!m_prerollUrl.empty()) m_prerollUrl += text;
  if (!m_midrollUrl.empty()) m_midrollUrl += text;
}

void AdNetworkBase::ReplaceInUrls(std::string_view placeholder, std::string_view value) {
  PM::StringUtils::ReplaceAll(m_prerollUrl, placeholder, value);
  PM::StringUtils::ReplaceAll(m_midrollUrl, placeholder, value);
}

const GeoLocationRecord* AdNetworkBase::GeolocationStep() {
  if (!VSettings::UseGeolocation() || !VSettings::GeoLocation()) return nullptr;
  const GeoLocationRecord& record = *VSettings::GeoLocation();
  // Overwrites the GDPR default either way: "Europe/Paris" becomes "europe/paris" and gives true,
  // "America/New_York" gives false. The early return above leaves the default standing.
  m_userInEURegion = ::Engine::ToLowerInvariant(record.timezone).find("europe") != std::string::npos;
  return &record;
}

std::string AdNetworkBase::GdprIntParameters() {
  // The digit follows the GDPR setting, not m_userInEURegion, so a European time zone with the
  // setting off still yields "&gdpr=0".
  return std::string("&gdpr=") + (VSettings::GDPRInEffect() ? "1" : "0") +
         "&gdpr_consent=" + VSettings::GDPRConsentString();
}

std::string AdNetworkBase::CacheBusted(std::string url) {
  // Works on the by-value copy, so the stored URL keeps its placeholder and the next request gets
  // its own timestamp.
  PM::StringUtils::ReplaceAll(url, CacheBusterPlaceholder, ::Engine::DoubleToText(VUtils::GetTimestamp()));
  return url;
}

}  // namespace BrevundMusicStreaming
