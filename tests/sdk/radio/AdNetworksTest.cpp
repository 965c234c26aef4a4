// The four audio-ad networks' request URLs: the listener's identity, the
// location and GDPR parameters each appends, the per-request cache buster
// and delivered-ad list, and the settings blocks they are read from.

#include "sdk/radio/AdNetworks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sdk/radio/VSettings.h"
#include "sdk/radio/VUtils.h"
#include "tests/sdk/radio/RadioTestHost.h"

namespace BrevundMusicStreaming {
namespace {

using Enums::AdType;

// An empty fill leaves the bare names, lt=&lid=, so the expected texts show for the type and the
// id separately whether each was filled.
constexpr const char* kTemplate = "https://ads.test/vast?lt=<<<LISTENERTYPE>>>&lid=<<<LISTENERID>>>";

// Gives both URLs even when a test names only the pre-roll; the default mid-roll ends in ?x=1,
// which tells the two apart. The tests that use this block don't check its priority or version.
AdNetworkSettings Block(const std::string& preroll, const std::string& midroll = "https://ads.test/mid?x=1") {
  AdNetworkSettings settings;
  settings.priority = 2;
  settings.vastversion = 3;
  settings.urls = {{"preroll", preroll}, {"midroll", midroll}};
  return settings;
}

// Only the country and the time zone vary. 40.75 and -73.5 are exact in a binary float, so the
// URLs can be compared as text without rounding digits.
GeoLocationRecord Location(const std::string& countryCode, const std::string& timezone) {
  GeoLocationRecord record;
  record.countryCode = countryCode;
  record.timezone = timezone;
  record.query = "203.0.113.9";
  record.lat = 40.75f;
  record.lon = -73.5f;
  record.zip = "10001";
  return record;
}

bool EndsWith(const std::string& text, const std::string& end) { return text.ends_with(end); }

class AdNetworksTest : public Testing::RadioTestHost {
 protected:
  // gtest builds a new fixture object for each test, so this runs before each body and sets the
  // id, the tracking flag and the consent string afresh. VSettings is static, and the bodies
  // change it further.
  AdNetworksTest() {
    VSettings::SetAdvertisingID("ad-id-42");
    VSettings::SetIsAdTrackingEnabled(true);
    VSettings::SetGDPRConsentString("CONSENT");
  }
};

TEST_F(AdNetworksTest, ListenerIdentityFollowsTrackingAndTheGeneratedId) {
  struct Case {
    std::string name;
    bool tracking;
    bool generated;
    std::string adsWizz;  // the query of each network's pre-roll URL
    std::string others;
  };
  // Without tracking, AdsWizz gets an empty type and aw_0_1st=1, and loses the id only when it was
  // generated. The other three send the type app and keep the id in both cases, so their last two
  // rows are equal.
  const std::vector<Case> cases = {
      {"tracked", true, false, "lt=gaid&lid=ad-id-42", "lt=gaid&lid=ad-id-42"},
      {"untracked, generated id", false, true, "lt=&lid=&aw_0_1st=1", "lt=app&lid=ad-id-42"},
      {"untracked, own id", false, false, "lt=&lid=ad-id-42&aw_0_1st=1", "lt=app&lid=ad-id-42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both flags are set before the networks of this case are built, and each check builds its own
    // network, so no URL filled for an earlier case can be reused.
    VSettings::SetIsAdTrackingEnabled(c.tracking);
    VSettings::SetIsClientIDGenerated(c.generated);
    EXPECT_EQ(AdsWizzNetwork(Block(kTemplate)).GetRequestUrl(AdType::Preroll),
              std::string("https://ads.test/vast?") + c.adsWizz);
    // Triton's agent-os is already part of PrerollUrl, without a request being made.
    EXPECT_EQ(TritonDigitalNetwork(Block(kTemplate)).PrerollUrl(),
              "https://ads.test/vast?" + c.others + "&agent-os=android");
    EXPECT_EQ(TargetSpotNetwork(Block(kTemplate)).GetRequestUrl(AdType::Preroll), "https://ads.test/vast?" + c.others);
    EXPECT_EQ(InstreamaticNetwork(Block(kTemplate)).GetRequestUrl(AdType::Preroll), "https://ads.test/vast?" + c.others);
  }
}

TEST_F(AdNetworksTest, CacheBusterIsReplacedOnEveryRequestAndTheStoredUrlKeepsIt) {
  const std::string url = "https://ads.test/vast?cb=<<<CACHEBUSTER>>>&n=1";
  for (AdType type : {AdType::Preroll, AdType::Midroll}) {
    AdsWizzNetwork adsWizz(Block(url, url));
    TargetSpotNetwork targetSpot(Block(url, url));
    for (AdNetworkBase* network : std::vector<AdNetworkBase*>{&adsWizz, &targetSpot}) {
      SCOPED_TRACE(network->GetProviderName());
      const std::string requested = network->GetRequestUrl(type);
      EXPECT_EQ(requested.find("<<<"), std::string::npos) << requested;
      // Skips the three characters of cb= and reads up to the next &, so cb=12.5&n=1 gives 12.5.
      // The n=1 in the template is there to end the number.
      const size_t start = requested.find("cb=") + 3;
      const double stamp = std::stod(requested.substr(start, requested.find('&', start) - start));
      // The clock moves on between the request and this line, so the stamp can only be close to
      // the current one, not equal.
      EXPECT_LT(std::fabs(stamp - VUtils::GetTimestamp()), 5.0) << requested;
      // If the filled text were written back to the stored URL, the placeholder would be gone and
      // later requests would repeat the first stamp.
      EXPECT_NE((type == AdType::Midroll ? network->MidrollUrl() : network->PrerollUrl()).find("<<<CACHEBUSTER>>>"),
                std::string::npos);
    }
    // The other two leave it as it stands.
    EXPECT_EQ(TritonDigitalNetwork(Block(url, url)).GetRequestUrl(type), url + "&agent-os=android");
    EXPECT_EQ(InstreamaticNetwork(Block(url, url)).GetRequestUrl(type), url);
  }
}

TEST_F(AdNetworksTest, GdprParametersFollowTheEuStateWhichTheTimeZoneDecidesWhenLocated) {
  struct Case {
    std::string name;
    bool inEffect;
    bool consent;
    std::optional<GeoLocationRecord> location;
    std::string adsWizz, triton, targetSpot;  // what each appends
  };
  // The two located cases set the flag against their time zone: New York has GDPR in effect and
  // gets no GDPR parameter, Warsaw has it out of effect and gets them all. A network that went by
  // the flag would fail both. Without a location the flag decides. AdsWizz sends the consent as
  // true or false only; Triton and TargetSpot send 1 or 0 with the consent string.
  const std::vector<Case> cases = {
      {"not located, out of effect", false, false, std::nullopt, "", "&agent-os=android", ""},
      {"not located, in effect", true, true, std::nullopt, "&aw_0_req.gdpr=true", "&agent-os=android&gdpr=1&gdpr_consent=CONSENT",
       "&gdpr=1&gdpr_consent=CONSENT"},
      {"New York, in effect", true, true, Location("US", "America/New_York"), "&aw_0_azn.pcountry=US",
       "&country=US&postalcode=10001&agent-os=android", "&ip=203.0.113.9&lat=40.75&lon=-73.5&zip=10001"},
      {"Warsaw, out of effect", false, false, Location("PL", "Europe/Warsaw"),
       "&aw_0_azn.pcountry=PL&aw_0_req.gdpr=false", "&country=PL&postalcode=10001&agent-os=android&gdpr=0&gdpr_consent=CONSENT",
       "&ip=203.0.113.9&lat=40.75&lon=-73.5&gdpr=0&gdpr_consent=CONSENT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VSettings::SetGDPRInEffect(c.inEffect);
    VSettings::SetGDPRConsent(c.consent);
    VSettings::SetGeoLocation(c.location);
    const std::string base = "https://ads.test/vast?a=1";
    for (AdType type : {AdType::Preroll, AdType::Midroll}) {
      EXPECT_EQ(AdsWizzNetwork(Block(base, base)).GetRequestUrl(type), base + c.adsWizz);
      EXPECT_EQ(TritonDigitalNetwork(Block(base, base)).GetRequestUrl(type), base + c.triton);
      EXPECT_EQ(TargetSpotNetwork(Block(base, base)).GetRequestUrl(type), base + c.targetSpot);
    }
  }
  // The lookup switched off: the Warsaw record is not used, and out of effect there is no GDPR.
  VSettings::SetUseGeolocation(false);
  // Needs Warsaw to be the last case of the table, as the loop leaves its record and its false
  // flag in VSettings.
  EXPECT_EQ(TargetSpotNetwork(Block("https://t.test/?")).PrerollUrl(), "https://t.test/?");
}

TEST_F(AdNetworksTest, InstreamaticFillsItsGdprPlaceholdersFromTheConsentWhateverTheEuState) {
  // GDPR_BOOL stands twice, so replacing only the first one would fail.
  const std::string url = "https://i.test/?g=<<<GDPR_BOOL>>>&i=<<<GDPR_INT>>>&s=<<<GDPR_STRING>>>&g2=<<<GDPR_BOOL>>>";
  VSettings::SetGeoLocation(Location("PL", "Europe/Warsaw"));
  VSettings::SetGDPRConsent(true);
  EXPECT_EQ(InstreamaticNetwork(Block(url)).PrerollUrl(), "https://i.test/?g=true&i=1&s=CONSENT&g2=true");
  // The refused consent changes the bool and the number, but the consent string is still filled
  // in. The flag goes on at the same time and has no effect on the result.
  VSettings::SetGDPRConsent(false);
  VSettings::SetGDPRInEffect(true);
  EXPECT_EQ(InstreamaticNetwork(Block(url)).PrerollUrl(), "https://i.test/?g=false&i=0&s=CONSENT&g2=false");
}

TEST_F(AdNetworksTest, TargetSpotListsEachDeliveredAdOnceInOrderOfFirstDelivery) {
  TargetSpotNetwork network(Block("https://t.test/?a=1"));
  EXPECT_EQ(network.GetRequestUrl(AdType::Preroll), "https://t.test/?a=1");
  // The second a1 is dropped and does not move the first, which leaves a1, b2.
  for (const char* id : {"a1", "b2", "a1"}) network.AddCompletedAdId(id);
  EXPECT_TRUE(EndsWith(network.GetRequestUrl(AdType::Preroll), "?a=1&fid[]=a1&fid[]=b2"));
  // One list serves both kinds of ad: ids added once show up in the mid-roll URL too.
  EXPECT_TRUE(EndsWith(network.GetRequestUrl(AdType::Midroll), "?x=1&fid[]=a1&fid[]=b2"));
  // The ids are appended to the request only. Were they added to the stored URL, the second
  // request would carry them twice.
  EXPECT_EQ(network.PrerollUrl(), "https://t.test/?a=1");
  // The others keep the ids but do not send them.
  TritonDigitalNetwork triton(Block("https://t.test/?a=1"));
  triton.AddCompletedAdId("a1");
  EXPECT_EQ(triton.CompletedAds(), std::vector<std::string>{"a1"});
  EXPECT_EQ(triton.GetRequestUrl(AdType::Preroll), "https://t.test/?a=1&agent-os=android");
}

TEST_F(AdNetworksTest, UrlListIsReadInOrderUntilAnEntryWithoutAType) {
  AdNetworkSettings settings;
  settings.priority = 5;
  settings.vastversion = 4;
  // The second preroll entry replaces the first, and the postroll entry between them, which fills
  // neither URL, does not stop the reading.
  settings.urls = {{"preroll", "https://first.test/"},  {"midroll", "https://mid.test/"},
                   {"PREROLL", "https://upper.test/"},  {"postroll", "https://post.test/"},
                   {"preroll", "https://second.test/"}};
  InstreamaticNetwork network(settings);
  EXPECT_EQ(network.GetRequestUrl(AdType::Preroll), "https://second.test/");
  EXPECT_EQ(network.GetRequestUrl(AdType::Midroll), "https://mid.test/");
  EXPECT_EQ(network.Priority(), 5);
  EXPECT_EQ(network.VASTVersion(), 4);

  // The entry without a type ends the reading: the mid-roll before it is kept, and the pre-roll
  // after it is never taken.
  settings.urls = {{"midroll", "https://mid.test/"}, {std::nullopt, "https://broken.test/"}, {"preroll", "https://late.test/"}};
  TritonDigitalNetwork triton(settings);
  // The parameter is joined with & even though this URL has no query.
  EXPECT_EQ(triton.GetRequestUrl(AdType::Midroll), "https://mid.test/&agent-os=android");
  // Without its URL the network asks for nothing.
  EXPECT_EQ(triton.GetRequestUrl(AdType::Preroll), "");
  settings.urls.clear();
  TargetSpotNetwork targetSpot(settings);
  targetSpot.AddCompletedAdId("a1");
  // A delivered ad is on the list, yet the result stays empty and does not become a lone
  // &fid[]=a1.
  EXPECT_EQ(targetSpot.GetRequestUrl(AdType::Preroll), "");
  EXPECT_TRUE(log.Contains("Couldn't get Triton Digital ad urls: "));
}

TEST_F(AdNetworksTest, NetworksNameThemselvesForTheAnalytics) {
  // The four networks share one block, so the kind alone decides the name. TritonDigital has no
  // space here, unlike in the log line.
  const AdNetworkSettings block = Block("https://x.test/");
  EXPECT_EQ(MakeAdNetwork(AdNetworkKind::AdsWizz, block)->GetProviderName(), "AdsWizz");
  EXPECT_EQ(MakeAdNetwork(AdNetworkKind::TritonDigital, block)->GetProviderName(), "TritonDigital");
  EXPECT_EQ(MakeAdNetwork(AdNetworkKind::TargetSpot, block)->GetProviderName(), "TargetSpot");
  EXPECT_EQ(MakeAdNetwork(AdNetworkKind::Instreamatic, block)->GetProviderName(), "Instreamatic");
}

}  // namespace
}  // namespace BrevundMusicStreaming
