// The radio player's start against the loopback music service: one player a
// process, the GDPR consent string, the generated listener id, and the
// settings pass with its ad networks, geolocation, token and tick length.

#include "sdk/radio/BrevundPlayer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "sdk/radio/AdNetworkBase.h"
#include "sdk/radio/VAdManager.h"
#include "sdk/radio/VAnalytics.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VPlayerController.h"
#include "sdk/radio/VSession.h"
#include "sdk/radio/VSettings.h"
#include "sdk/radio/VStrings.h"
#include "tests/sdk/radio/RadioTestHost.h"

namespace BrevundMusicStreaming {
namespace {

using TestSupport::MusicServiceFake;

// Helpers for starting players and reading what they built. VSettings, PlayerPrefs and the
// player's instance outlive a single case, so tests that loop over cases destroy the player's
// object and step the host once before the next start.
class BrevundPlayerTest : public Testing::RadioTestHost {
 protected:
  // The networks of the running player's ad manager, by name and priority.
  static std::vector<std::string> Networks() {
    // Stays empty while there is no player or no ad manager, so it can be polled inside Wait.
    std::vector<std::string> names;
    if (BrevundPlayer* player = BrevundPlayer::Instance(); player && player->GetAdManager())
      for (const auto& network : player->GetAdManager()->Networks()) names.push_back(network->GetProviderName());
    return names;
  }
  // Same order as Networks(). The cast is to a reference, so a network that is no AdNetworkBase
  // throws std::bad_cast and fails the test.
  static std::vector<int32_t> Priorities() {
    std::vector<int32_t> values;
    if (BrevundPlayer* player = BrevundPlayer::Instance(); player && player->GetAdManager())
      for (const auto& network : player->GetAdManager()->Networks())
        values.push_back(dynamic_cast<const AdNetworkBase&>(*network).Priority());
    return values;
  }

  // Creates the player without starting it: the log-in begins with SetGDPR, which leaves room to
  // set up the service or the settings in between.
  BrevundPlayer* MakePlayer() {
    auto* player = Engine::GameObject::Create(BrevundPlayer::ObjectName)->AddComponent<BrevundPlayer>();
    player->BrevundApplicationID = service.ApplicationId();
    return player;
  }
  // Starts a player and waits for its log-in to be answered.
  BrevundPlayer* Start(bool isEU, bool consent, const std::string& consentString) {
    // The wait ends as soon as catalogues is above 0, so a caller that starts another player must
    // set the counter back to 0 first. The check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    BrevundPlayer* player = MakePlayer();
    player->SetGDPR(isEU, consent, consentString);
    CountCatalogues();
    EXPECT_TRUE(Wait([this] { return catalogues > 0; }));
    return player;
  }
  // Drops the leading slash so that the paths compare directly with the VStrings names.
  std::vector<std::string> PostedPaths() const {
    std::vector<std::string> paths;
    for (const auto& post : service.AnalyticsPosts()) paths.push_back(post.path.substr(1));
    return paths;
  }
  // The networks text goes right behind the appsettings object and must bring its own comma, as in
  // ,"adswizz":{"priority":1}.
  static std::string Settings(const std::string& app, const std::string& networks = "") {
    return R"({"appsettings":)" + app + networks + "}";
  }

};

TEST_F(BrevundPlayerTest, ASecondPlayerDestroysItsOwnObjectAndTheFirstStaysInstance) {
  BrevundPlayer* first = MakePlayer();
  EXPECT_EQ(BrevundPlayer::Instance(), first);
  Engine::GameObject* object = Engine::GameObject::Create(BrevundPlayer::ObjectName);
  // Taken while the object lives: after the step the raw pointer could no longer be used, but the
  // handle can still be asked whether the object is there.
  const Engine::Handle<Engine::GameObject> secondObject(object);
  BrevundPlayer* second = object->AddComponent<BrevundPlayer>();
  // The doomed player is still usable until the step below. Its own id would appear in the
  // Authorization header if its SetGDPR started a log-in.
  second->BrevundApplicationID = "another-id";
  second->SetGDPR(false, false, "");
  CountCatalogues();
  host.Step(1);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(BrevundPlayer::Instance(), first);
  // Both objects had the same name, so the lookup also shows that the survivor is the first.
  EXPECT_EQ(Engine::GameObject::Find(BrevundPlayer::ObjectName), first->GetGameObject());
  // The doomed second one started nothing: the first still runs the radio's requests.
  first->SetGDPR(false, false, "");
  CountCatalogues();
  ASSERT_TRUE(Wait([this] { return catalogues == 1; }));
  EXPECT_EQ(service.Requests(VStrings::CATALOGUE).size(), 1u);
  EXPECT_EQ(service.Requests(VStrings::CATALOGUE)[0].Header("Authorization"), service.ApplicationId());
}

TEST_F(BrevundPlayerTest, TheConsentStringComesFromTheCallerTheDeviceOrTheServiceInThatOrder) {
  struct Case {
    std::string name;
    bool isEU;
    std::string given;
    std::string stored;
    std::string served;
    std::string expected;
    size_t consentRequests;
    std::vector<std::string> posts;
    std::string storedAfter;
  };
  // A given string wins and is not stored. The stored one is used only in the EU; outside it the
  // result is empty although both the device and the service have one. Only with nothing given and
  // nothing stored is the service asked: its answer is stored and reported, while an empty answer
  // counts as a failure, stores nothing and posts a general report instead.
  const std::vector<Case> cases = {
      {"given", true, "s", "stored", "served", "s", 0, {}, "stored"},
      {"stored", true, "", "stored", "served", "stored", 0, {}, "stored"},
      {"not in the EU", false, "", "stored", "served", "", 0, {}, "stored"},
      {"fetched", true, "", "", "served", "served", 1, {VStrings::ANALYTICS_CONSENT}, "served"},
      {"fetch fails", true, "", "", "", "", 1, {VStrings::ANALYTICS_GENERAL}, ""},
  };
  std::string idAtFetch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fetched case stores its string on the device; left there, it would answer the next case
    // before the service is asked.
    Engine::PlayerPrefs::DeleteAll();
    if (!c.stored.empty()) Engine::PlayerPrefs::SetString(VSession::ConsentKey, c.stored);
    service.SetConsent(c.served);
    // The fake counts over the whole test, so each case compares with the numbers from before its
    // start.
    const size_t requestsBefore = service.Count(VStrings::CONSENT);
    const size_t postsBefore = service.AnalyticsPosts().size();
    catalogues = 0;
    BrevundPlayer* player = Start(c.isEU, false, c.given);
    // The consent reply and its report come after the catalogue, at a
    // loaded machine's pace: wait for all of it, then for anything more.
    EXPECT_TRUE(Wait([&] {
      return service.Count(VStrings::CONSENT) - requestsBefore >= c.consentRequests &&
             service.AnalyticsPosts().size() - postsBefore >= c.posts.size() &&
             VSettings::GDPRConsentString() == c.expected &&
             Engine::PlayerPrefs::GetString(VSession::ConsentKey) == c.storedAfter;
    }));
    TestSupport::SettleNet(host);
    // Each start without an advertising id generates a new one, so the id that belongs to this
    // case's report has to be kept before the next case replaces it.
    if (c.name == "fetched") idAtFetch = VSettings::AdvertisingID();
    EXPECT_EQ(player->GDPRConsentStringProvided, !c.given.empty());
    EXPECT_EQ(VSettings::GDPRInEffect(), c.isEU);
    EXPECT_EQ(VSettings::GDPRConsentString(), c.expected);
    EXPECT_EQ(service.Count(VStrings::CONSENT) - requestsBefore, c.consentRequests);
    const auto paths = PostedPaths();
    // Cuts off the posts of earlier cases: with one post before, the range begins at the second.
    EXPECT_EQ(std::vector<std::string>(paths.begin() + static_cast<std::ptrdiff_t>(postsBefore), paths.end()), c.posts);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(VSession::ConsentKey), c.storedAfter);
    // Without this the next case's player would find the first one still there and destroy itself.
    Engine::Object::Destroy(player->GetGameObject());
    host.Step(1);
  }
  const auto posts = service.AnalyticsPosts();
  // Of the five cases only the last two post, one report each, so index 0 is the fetched string
  // and index 1 the failed fetch.
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].body, R"({"ip":"unspecified","clientId":")" + idAtFetch + R"(","consent":"served"})");
  EXPECT_EQ(posts[1].body, R"({"applicationID":")" + service.ApplicationId() + R"(","info":"Couldn't fetch consent string."})");
}

TEST_F(BrevundPlayerTest, WithoutAnAdvertisingIdEveryStartGeneratesAListenerIdAndKeepsItsAnalytics) {
  // regex_match has to fit the whole text: lower-case hex digits in groups of 8, 4, 4, 4 and 12.
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  BrevundPlayer* player = Start(false, false, "");
  EXPECT_TRUE(std::regex_match(VSettings::AdvertisingID(), guid)) << VSettings::AdvertisingID();
  EXPECT_TRUE(VSettings::IsClientIDGenerated());
  EXPECT_FALSE(VSettings::IsAdTrackingEnabled());
  const std::string first = VSettings::AdvertisingID();

  // A second start on the same player: a fresh id, and its new analytics
  // object is the one that reports, with the application id.
  player->SetGDPR(false, false, "");
  CountCatalogues();
  // The counter was not reset, so the first start accounts for one and the second makes it two.
  ASSERT_TRUE(Wait([this] { return catalogues == 2; }));
  EXPECT_TRUE(std::regex_match(VSettings::AdvertisingID(), guid)) << VSettings::AdvertisingID();
  EXPECT_NE(VSettings::AdvertisingID(), first);
  ASSERT_NE(player->Analytics(), nullptr);
  EXPECT_EQ(VAnalytics::Instance(), player->Analytics());
  EXPECT_EQ(player->Analytics()->appID(), service.ApplicationId());
}

TEST_F(BrevundPlayerTest, TheSettingsPassReadsTickLengthAdFrequencyAndToken) {
  struct Case {
    std::string name;
    std::string settings;
    std::string token;
    bool asString;
    float tick;
    int32_t adFrequency;
  };
  // A tick length of 0 is treated like a missing one and becomes 180, while a missing ad frequency
  // becomes 0. Settings sent as a string must read the same as a plain block.
  const std::vector<Case> cases = {
      {"plain", Settings(R"({"session_data_frequency":30,"ad_frequency":3,"geolocation_api":""})"), "tok", false, 30, 3},
      {"as a string", Settings(R"({"session_data_frequency":45,"ad_frequency":2,"geolocation_api":""})"), "tok", true, 45, 2},
      {"no token", Settings(R"({"session_data_frequency":30,"ad_frequency":1})"), "", false, 30, 1},
      {"zero tick", Settings(R"({"session_data_frequency":0,"ad_frequency":3})"), "tok", false, 180, 3},
      {"no tick", Settings(R"({"ad_frequency":3})"), "tok", false, 180, 3},
      {"no appsettings", R"({"adswizz":{"priority":1}})", "tok", false, 180, 0},
      {"no settings", "", "tok", false, 180, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The values of an earlier pass must not survive this one.
    VSettings::SetSessionToken("old");
    // 9, 7 and the old token appear in no expected result, so a value that was not reset shows up
    // as a mismatch.
    VSettings::SetAdFrequency(9);
    VSettings::SetDataBundleFrequency(7);
    service.SetCatalogueReply(MusicServiceFake::Reply("[" + MusicServiceFake::Playlist(7, "Night drive", {"1"}) + "]",
                                                      c.settings, c.token, c.asString));
    catalogues = 0;
    BrevundPlayer* player = Start(false, false, "");
    EXPECT_EQ(VSettings::DataBundleFrequency(), c.tick);
    EXPECT_EQ(VSettings::AdFrequency(), c.adFrequency);
    EXPECT_EQ(VSettings::SessionToken(), c.token);
    // The playlist is there in the cases without settings too: the catalogue does not depend on
    // them.
    ASSERT_NE(player->GetCatalogueInstance()->GetPlaylistByID(7), nullptr);
    // Posts carry the token only when the reply gave one.
    const size_t before = service.AnalyticsPosts().size();
    player->Analytics()->SendInfo("hello");
    ASSERT_TRUE(Wait([&] { return service.AnalyticsPosts().size() == before + 1; }));
    // Without a token the header must be absent, which nullopt stands for; a header with an empty
    // value would fail.
    EXPECT_EQ(service.AnalyticsPosts().back().Header("Client-Token"),
              c.token.empty() ? std::nullopt : std::optional<std::string>(c.token));
    Engine::Object::Destroy(player->GetGameObject());
    host.Step(1);
  }
}

TEST_F(BrevundPlayerTest, NetworksComeInTheirOrderAtOnceOrAfterTheGeolocationReply) {
  // Begins with a comma, as Settings() needs. The blocks come as Instreamatic, AdsWizz,
  // TargetSpot, so the expected order, with priorities 1, 3 and 4, cannot be simply that of the
  // reply.
  const std::string blocks = R"(,"instreamatic":{"priority":4,"urls":[{"type":"preroll","url":"https://i.invalid"}]},)"
                             R"("adswizz":{"priority":1},"targetspot":{"priority":3,"vastversion":3})";
  // An empty address means no lookup, so the networks are built in the same pass. With an address
  // they wait for its reply.
  const auto reply = [&](const std::string& geolocation) {
    return MusicServiceFake::Reply("[]", Settings(R"({"ad_frequency":2,"geolocation_api":")" + geolocation + "\"}", blocks), "t");
  };
  service.SetCatalogueReply(reply(""));
  BrevundPlayer* first = Start(false, false, "");
  EXPECT_EQ(Networks(), (std::vector<std::string>{"AdsWizz", "TargetSpot", "Instreamatic"}));
  EXPECT_EQ(Priorities(), (std::vector<int32_t>{1, 3, 4}));
  // A relogin's pass replaces them, and the rotation starts again at the first.
  first->GetAdManager()->GetNextProvider();
  // Set back so that the wait sees the relogin's catalogue and not the one from the start.
  catalogues = 0;
  first->RetryLogin();
  ASSERT_TRUE(Wait([this] { return catalogues > 0; }));
  // Still three names: a pass that appended would give six.
  EXPECT_EQ(Networks(), (std::vector<std::string>{"AdsWizz", "TargetSpot", "Instreamatic"}));
  EXPECT_EQ(first->GetAdManager()->CurrentIndex(), 0);
  Engine::Object::Destroy(first->GetGameObject());
  host.Step(1);
  // The parsed settings outlive the destroyed player. Each level is optional and is checked before
  // the lines below reach through it.
  ASSERT_TRUE(VSettings::Settings() && VSettings::Settings()->settings && VSettings::Settings()->settings->instreamatic);
  EXPECT_EQ(VSettings::Settings()->settings->instreamatic->urls[0].url, "https://i.invalid");
  EXPECT_EQ(VSettings::Settings()->settings->targetspot->vastversion, 3);

  // In the silence case no reply comes, so only this timeout ends the lookup; a short one keeps
  // the test quick.
  VNetwork::TextTimeoutMs = 300;
  struct Case {
    std::string name;
    std::function<void()> serve;
    bool located;
  };
  const std::vector<Case> cases = {
      {"success", [] {}, true},
      {"failure", [this] { service.SetGeolocation(R"({"status":"fail","message":"private range"})"); }, false},
      {"error", [this] { service.Fail("geo", 500, "success"); }, false},
      {"silence", [this] { service.Stall("geo"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    catalogues = 0;
    c.serve();
    service.SetCatalogueReply(reply(service.GeolocationUrl()));
    Start(false, false, "");
    EXPECT_TRUE(Networks().empty()) << "the networks wait for the geolocation reply";
    // All three networks come in each of the four outcomes: a lookup that fails costs the
    // location, not the ads.
    ASSERT_TRUE(Wait([&] { return Networks().size() == 3; }));
    EXPECT_EQ(VSettings::GeoLocation().has_value(), c.located);
    if (c.located) {
      EXPECT_EQ(VSettings::GeoLocation()->country, "Iceland");
      EXPECT_EQ(VSettings::GeoLocation()->query, "203.0.113.9");
      EXPECT_FLOAT_EQ(VSettings::GeoLocation()->lat, 64.1f);
    }
    Engine::Object::Destroy(Engine::GameObject::Find(BrevundPlayer::ObjectName));
    host.Step(1);
    // The record lives in the static settings, so the one from the success case would make the
    // failing cases look located.
    VSettings::SetGeoLocation(std::nullopt);
    service.Heal("geo");
  }
}

TEST_F(BrevundPlayerTest, UnreadableRepliesBuildNothingAndSayWhy) {
  // A failed log-in tells once that the radio stays offline, however often it is retried.
  bool ready = true;
  // The session is driven directly, with no player and no request, so each reply is handled within
  // the call and the callback's answer can be checked on the next line.
  VCatalogue catalogue;
  VSession session(&catalogue, [&](bool r) { ready = r; });
  session.ProcessCatalogueAndSettings("");
  EXPECT_FALSE(ready);
  // Set back to true so that the next false can only come from the callback.
  ready = true;
  session.ProcessCatalogueAndSettings(R"({"error":"unauthorised"})");
  EXPECT_FALSE(ready);
  session.ProcessCatalogueAndSettings("<html>");
  // Three bad replies, an empty one, an error object and HTML, give a single warning between them.
  EXPECT_EQ(log.Count(Engine::LogType::Warning, VSession::UnreachableLine), 1u);
  EXPECT_EQ(catalogues, 0);

  // A settings root that cannot be read keeps the reset values and builds no network.
  VSettings::SetAdFrequency(4);
  // The text breaks off after the settings key. The 4 set before must still fall to 0, which shows
  // that the reset does not depend on the text being readable.
  VSettings::CreateSettings(R"({"catalog":[], "settings": )");
  EXPECT_TRUE(log.Contains("Radio: settings unreadable"));
  EXPECT_EQ(VSettings::AdFrequency(), 0);
  EXPECT_EQ(VSettings::DataBundleFrequency(), 180);
  EXPECT_TRUE(Networks().empty());

  // A title with braces in a reply that reads already is left alone.
  VSettings::CreateSettings(R"({"catalog":[{"id":1,"title":"{Live}","songs":[]}],)"
                            R"("settings":{"appsettings":{"ad_frequency":5}},"token":"t"})");
  EXPECT_EQ(VSettings::AdFrequency(), 5);
  // A block in quotes but not escaped is no JSON until it is unquoted.
  VSettings::CreateSettings(R"({"catalog":[],"settings":"{"appsettings":{"ad_frequency":6}}","token":"t"})");
  // With the quotes around the inner block gone, the reply is a plain settings object, and its 6
  // replaces the 5 of the reply before.
  EXPECT_EQ(VSettings::AdFrequency(), 6);
}

TEST_F(BrevundPlayerTest, AnUnreachableServiceLeavesTheRadioOfflineUntilARetry) {
  // Has to come before the start, so that the first log-in already meets the 503.
  service.Fail(VStrings::CATALOGUE, 503, "");
  // Start() is not used here because it waits for a catalogue, and none comes while the service
  // fails.
  BrevundPlayer* player = MakePlayer();
  player->SetGDPR(false, false, "");
  CountCatalogues();
  ASSERT_TRUE(Wait([&] { return log.Contains(VSession::UnreachableLine); }));
  EXPECT_EQ(catalogues, 0);
  // Offline, the catalogue object exists and is empty, so callers can read it without a log-in.
  EXPECT_TRUE(player->GetCatalogueInstance()->GetAllPlaylists().empty());
  // The service must answer again before the retry, or the retry would fail like the first log-in.
  service.Heal(VStrings::CATALOGUE);
  player->RetryLogin();
  ASSERT_TRUE(Wait([&] { return catalogues == 1; }));
  EXPECT_EQ(player->GetCatalogueInstance()->GetAllPlaylists().size(), 1u);
  // The token shows that the retry went through the settings as well as the catalogue.
  EXPECT_EQ(VSettings::SessionToken(), "session-token-1");
}

}  // namespace
}  // namespace BrevundMusicStreaming
