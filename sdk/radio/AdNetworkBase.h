#pragma once
// What the four audio-ad networks share: a pre-roll and a mid-roll VAST
// request URL read from the network's settings block and filled in once,
// when the network is built, with the listener's identity, location and
// GDPR state as VSettings holds them then; and the ids of the ads the
// network delivered, each once, in order of first delivery.
//
// A network's constructor reads its block and runs SetListenerType,
// SetListenerId and BuildUrls, its own steps, in that order (Build). The
// stored URLs never change afterwards; GetRequestUrl makes its per-request
// changes on a copy. Main thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/radio/BrevundIAdProvider.h"

namespace BrevundMusicStreaming {

struct AdNetworkSettings;
struct GeoLocationRecord;

class AdNetworkBase : public BrevundIAdProvider {
 public:
  static constexpr const char* ListenerTypePlaceholder = "<<<LISTENERTYPE>>>";
  static constexpr const char* ListenerIdPlaceholder = "<<<LISTENERID>>>";
  static constexpr const char* CacheBusterPlaceholder = "<<<CACHEBUSTER>>>";

  void AddCompletedAdId(const std::string& id) override;
  // The mid-roll URL for a mid-roll break, else the pre-roll URL.
  std::string GetRequestUrl(Enums::AdType adType) override;
  std::string GetProviderName() const override { return {}; }
  virtual void SetListenerType();
  virtual void SetListenerId();
  // Base step: both placeholders of the listener in both URLs.
  virtual void BuildUrls();

  const std::string& PrerollUrl() const { return m_prerollUrl; }
  const std::string& MidrollUrl() const { return m_midrollUrl; }
  int32_t Priority() const { return m_priority; }
  int32_t VASTVersion() const { return m_VASTVersion; }
  bool UserInEURegion() const { return m_userInEURegion; }
  const std::vector<std::string>& CompletedAds() const { return m_completedAds; }

 protected:
  AdNetworkBase() = default;

  // Construction: the block's URLs, priority and version, the GDPR default,
  // then the network's own steps. `displayName` names the network in the
  // warning of an unreadable URL entry ("Triton Digital").
  void Build(const AdNetworkSettings& settings, std::string_view displayName);
  // Appends to both URLs.
  void AppendToUrls(std::string_view text);
  void ReplaceInUrls(std::string_view placeholder, std::string_view value);
  // The location record when the lookup is on and answered; it also decides
  // the EU state from the record's time zone. nullptr otherwise.
  const GeoLocationRecord* GeolocationStep();
  // "&gdpr=<1|0>&gdpr_consent=<string>" from the GDPR state.
  static std::string GdprIntParameters();
  static std::string CacheBusted(std::string url);

  std::string m_prerollUrl;
  std::string m_midrollUrl;
  int32_t m_priority = 0;
  std::string m_listenerType;
  std::string m_listenerID;
  int32_t m_VASTVersion = 0;
  bool m_GDPRConsent = false;  // never set or read
  bool m_userInEURegion = false;
  std::string m_requestURL;  // never set or read
  std::vector<std::string> m_completedAds;
};

}  // namespace BrevundMusicStreaming
