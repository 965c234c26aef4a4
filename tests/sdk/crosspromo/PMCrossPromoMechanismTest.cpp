// The cross-promotion document fetched from a loopback HTTPS server and read
// into campaigns, keyword sequences and radio tracks: the request address,
// the events of each attempt, malformed documents, reloads, refused
// addresses and the one-shot cancel-fail flag.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/crosspromo/PMCrossPromoMusicDataCollection.h"
#include "sdk/providers/AdSequenceReader.h"
#include "tests/sdk/crosspromo/CrossPromoTestHost.h"
#include "tests/support/CrossPromoServerFake.h"
#include "tests/support/NetWait.h"

namespace PM::Testing {
namespace {

// Wraps one application in a campaign. The application is a positional array, not an object: the
// id stands first and the link suffix last, so moving an element changes what it is read as. The
// picture is a bare name, which is why links in these tests depend on the document's domain.
std::string Campaign(const std::string& name, const std::string& appId, const std::string& suffix = "") {
  return R"({"name": ")" + name + R"(", "applications": [[")" + appId +
         R"(", [[100, [[1.7778, 1080, 0, "pic.png"]], 2]], 0, 0, "", 1, ")" + suffix + R"("]]})";
}

// `extra` is pasted in as raw JSON between two members, so it has to be empty or end with a comma.
// The default supplies the album; passing "" leaves the album out, and a second "trackUrl" placed
// there comes after the first one.
std::string Track(const std::string& title, const std::string& extra = R"("album": "Album",)") {
  return R"({"title": ")" + title + R"(", "artist": "Artist", "trackUrl": "https://t.test/)" + title + R"(.mp3", )" +
         extra + R"( "additionalLinks": {}, "bannerUrl": "https://t.test/b.png"})";
}

// Ties a document server to counters of the engine's two completion events. The counters belong to
// the fixture and keep adding up over reloads, so a test waits for a running total: 1 after the
// first load, 2 after one reload.
class CrossPromoDocument : public CrossPromoTest {
 protected:
  // The request's "lang" value comes from this localization, hence the "?lang=PL" in the expected
  // addresses.
  CrossPromoDocument() { pluginManager.deviceLocalization = "PL"; }

  // Starts the engine on the address, as the local parameter gives it, and
  // counts its events.
  PMCrossPromoMechanism* Start(const std::string& address) {
    // Has to be in place before the start, which is when the engine looks for its address.
    pluginManager.local["PM_CP_CONF"] = address;
    PMCrossPromoMechanism::StartCrossPromoMechanism(nullptr);
    PMCrossPromoMechanism* mechanism = PMCrossPromoMechanism::Instance();
    EXPECT_NE(mechanism, nullptr);
    // Subscribing after the start loses nothing: even with no address to load, the engine reports
    // itself ready a frame later and not inside the start call.
    mechanism->CrossPromoInitSuccessEvent.Add([this] { ++successes; });
    mechanism->CrossPromoAfterInitEvent.Add([this] { ++afterInits; });
    return mechanism;
  }
  // Steps the host until the total is reached. More events than asked for also satisfy it, so
  // tests that care about an exact number compare `afterInits` themselves afterwards.
  bool WaitForAfterInits(int count) {
    return TestSupport::RunUntilNet(host, [&] { return afterInits >= count; });
  }
  // Yields an empty list when no engine exists, so a caller that must tell "no engine" from "no
  // campaigns" has to check the instance as well.
  std::vector<std::string> CampaignNames() const {
    std::vector<std::string> names;
    if (auto* mechanism = PMCrossPromoMechanism::Instance())
      for (const auto& [name, campaign] : mechanism->Campaigns()) names.push_back(name);
    return names;
  }

  TestSupport::CrossPromoServerFake server;
  int successes = 0;
  int afterInits = 0;
};

TEST_F(CrossPromoDocument, AsksForTheDocumentOfTheDevicesCountryAndBuildsItsCampaigns) {
  // Two documents are set, and the application ids tell them apart: finding "com.example.pl" below
  // proves that the one for PL was served and not the other.
  server.SetDocument("PL", R"({"domain": ")" + server.Domain() + R"(", "campaigns": [)" +
                               Campaign("DEFAULT", "com.example.pl") + "," + Campaign("MENU", "com.example.menu") + "]}");
  server.SetDocument("", R"({"campaigns": [)" + Campaign("DEFAULT", "com.example.other") + "]}");
  Start(server.DocumentUrl());
  ASSERT_TRUE(WaitForAfterInits(1));
  ASSERT_EQ(server.DocumentRequests().size(), 1u);
  EXPECT_EQ(server.DocumentRequests()[0].target, std::string(TestSupport::CrossPromoServerFake::DocumentPath) + "?lang=PL");
  EXPECT_EQ(CampaignNames(), (std::vector<std::string>{"DEFAULT", "MENU"}));
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(PMCrossPromoMechanism::IsAfterInitialization());
  EXPECT_EQ(::Engine::PlayerPrefs::GetString("PM_CP_CONF"), server.DocumentUrl()) << "the local address is kept";
  auto app = PMCrossPromoMechanism::Instance()->Campaign("DEFAULT")->GetNextCrossPromo();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->appId, "com.example.pl");
  // The link is the domain and the picture name simply joined, so a document's domain has to bring
  // its own trailing slash.
  EXPECT_EQ(app->creatives[0]->Link, server.Domain() + "pic.png");
}

// The country is joined with a "?" whatever the address already holds: "doc.json?x=1" becomes
// "doc.json?x=1?lang=PL". The exact text is pinned twice, once on the built address and once on
// what the server received.
TEST_F(CrossPromoDocument, TheCountryIsAppendedEvenAfterAQueryOfTheAddressesOwn) {
  EXPECT_EQ(PMCrossPromoMechanism::RequestUrl("https://cp.test/doc.json"), "https://cp.test/doc.json?lang=PL");
  EXPECT_EQ(PMCrossPromoMechanism::RequestUrl("https://cp.test/doc.json?x=1"), "https://cp.test/doc.json?x=1?lang=PL");
  server.SetDocument("PL", "{}");
  Start(server.DocumentUrl("/doc.json?x=1"));
  ASSERT_TRUE(WaitForAfterInits(1));
  ASSERT_EQ(server.DocumentRequests().size(), 1u);
  EXPECT_EQ(server.DocumentRequests()[0].target, "/doc.json?x=1?lang=PL");
}

// Leaving out "campaigns" is no parse error. The success event comes as well as the after-init
// one, unlike the malformed documents of the next test.
TEST_F(CrossPromoDocument, ADocumentWithoutCampaignsSucceedsEmpty) {
  server.SetDocument("", R"({"domain": "https://img.test/"})");
  Start(server.DocumentUrl());
  ASSERT_TRUE(WaitForAfterInits(1));
  EXPECT_TRUE(CampaignNames().empty());
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(afterInits, 1);
}

// Shows the order of reading and that nothing is rolled back. A bad track or a null domain stops
// the parse before the campaigns, so none appear, while a nameless second campaign leaves the
// first, "DEFAULT", in place.
TEST_F(CrossPromoDocument, AMalformedDocumentRaisesOnlyTheAfterInitEvent) {
  struct Case {
    const char* what;
    std::string document;
    std::vector<std::string> campaigns;  // those read before the fault
  };
  const std::vector<Case> cases = {
      {"a track without an album",
       R"({"radioTracks": [)" + Track("a", "") + R"(], "campaigns": [)" + Campaign("DEFAULT", "a") + "]}", {}},
      {"a null domain", R"({"domain": null, "campaigns": [)" + Campaign("DEFAULT", "a") + "]}", {}},
      {"a campaign without a name", R"({"campaigns": [)" + Campaign("DEFAULT", "a") + R"(, {"applications": []}]})",
       {"DEFAULT"}},
      {"links that are not an object",
       R"({"radioTracks": [{"title": "t", "artist": "a", "trackUrl": "u", "album": "b", "additionalLinks": [],
                             "bannerUrl": "x"}]})",
       {}},
      {"not JSON", "{campaigns", {}},
      {"not an object", "[]", {}},
  };
  for (const Case& c : cases) {
    server.SetDocument("", c.document);
    // Both totals go back to zero because each round starts a new engine, and its events would
    // otherwise add to those of the round before.
    successes = afterInits = 0;
    log.Clear();
    Start(server.DocumentUrl());
    ASSERT_TRUE(WaitForAfterInits(1)) << c.what;
    EXPECT_EQ(successes, 0) << c.what;
    EXPECT_EQ(afterInits, 1) << c.what;
    EXPECT_EQ(CampaignNames(), c.campaigns) << c.what;
    EXPECT_TRUE(log.Contains("WARNING EXCEPTION while parsing Cross Promo ")) << c.what;
    EXPECT_TRUE(PMCrossPromoMechanism::IsAfterInitialization()) << c.what;
    ::Engine::Object::Destroy(PMCrossPromoMechanism::Instance()->GetGameObject());
    // Destruction takes effect with the step. Without it the next round's start would find the old
    // engine still there and keep it, campaigns included.
    host.Step();
    ASSERT_FALSE(PMCrossPromoMechanism::ExistsInstance());
  }
}

TEST_F(CrossPromoDocument, OfTwoCampaignsOfOneNameTheFirstCountsAndTrackerAndDomainMakeTheLinks) {
  server.SetDocument("", R"({"domain": "https://img.test/", "tracker": "https://track.test/t?",
                             "campaigns": [)" + Campaign("DEFAULT", "first", "app=1") + "," +
                             Campaign("DEFAULT", "second") + "]}");
  Start(server.DocumentUrl());
  ASSERT_TRUE(WaitForAfterInits(1));
  auto app = PMCrossPromoMechanism::Instance()->Campaign("DEFAULT")->GetNextCrossPromo();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->appId, "first");
  EXPECT_EQ(app->trackingLink, "https://track.test/t?app=1");
  EXPECT_EQ(app->creatives[0]->Link, "https://img.test/pic.png");
}

TEST_F(CrossPromoDocument, AReloadKeepsAbsentSequencesAndReplacesTheRadioTracks) {
  // Entries are separated by ";" and may carry a "#" priority. The third track names "trackUrl"
  // twice; the later, empty one counts, and the track is skipped without failing the document.
  server.SetDocument("", R"({"bannerKeywordsSequence": "sport;puzzle#0", "interstitialKeywordsSequence": "a",
                             "radioTracks": [)" + Track("one") + "," + Track("two") + "," +
                             Track("gone", R"("album": "Album", "trackUrl": "",)") + "]}");
  PMCrossPromoMechanism* mechanism = Start(server.DocumentUrl());
  ASSERT_TRUE(WaitForAfterInits(1));
  // Held across the reload so that the later comparison can show it is the same object, not an
  // equal one read again.
  const auto banner = PMCrossPromoMechanism::BannerKeywordsSequence();
  ASSERT_NE(banner, nullptr);
  // Sorted by priorities: the "#0" entry comes first.
  EXPECT_EQ(banner->GetNextAd().Name(), "puzzle");
  ASSERT_EQ(PMCrossPromoMusicDataCollection::musicData.size(), 2u) << "a track without an address is left out";
  const PMCrossPromoMusicData& first = PMCrossPromoMusicDataCollection::musicData[0];
  EXPECT_EQ(first.title, std::optional<std::string>("one"));
  EXPECT_EQ(first.songUrl, std::optional<std::string>("https://t.test/one.mp3"));
  EXPECT_FALSE(first.additionalLinks) << "an empty object gives no links";

  // This document has no banner sequence but does have tracks, which separates the two rules: an
  // absent sequence keeps its old value, while the track list is replaced as a whole and not
  // appended to.
  server.SetDocument("", R"({"interstitialKeywordsSequence": "b", "radioTracks": [)" + Track("one") + "," +
                             R"({"title": 5, "artist": "A", "trackUrl": "https://t.test/3.mp3", "album": "B",
                                 "additionalLinks": {"shop": "https://s.test", "none": null}, "bannerUrl": "u"}]})");
  mechanism->RefreshConfig(server.DocumentUrl());
  ASSERT_TRUE(WaitForAfterInits(2));
  EXPECT_EQ(PMCrossPromoMechanism::BannerKeywordsSequence(), banner) << "no banner sequence: the first one stays";
  EXPECT_EQ(PMCrossPromoMechanism::InterstitialKeywordsSequence()->GetNextAd().Name(), "b");
  const auto& tracks = PMCrossPromoMusicDataCollection::musicData;
  ASSERT_EQ(tracks.size(), 2u) << "the reload's tracks replace the first document's";
  EXPECT_EQ(tracks[0].title, std::optional<std::string>("one"));
  EXPECT_FALSE(tracks[1].title) << "a title that is not a text counts as none";
  ASSERT_TRUE(tracks[1].additionalLinks);
  EXPECT_EQ(tracks[1].additionalLinks->at("shop"), std::optional<std::string>("https://s.test"));
  // A null link keeps its key with an empty value. Were the key dropped, `at` would throw here.
  EXPECT_FALSE(tracks[1].additionalLinks->at("none"));
}

// Refreshes made during a load are counted, but only the last address is remembered. One load
// under way plus two refreshes makes three requests, and "/second.json" is never asked for.
TEST_F(CrossPromoDocument, RefreshingTwiceDuringALoadLoadsTheLatestAddressTwiceAfterIt) {
  server.SetDocument("", R"({"campaigns": [)" + Campaign("DEFAULT", "a") + "]}");
  server.HoldDocuments();
  PMCrossPromoMechanism* mechanism = Start(server.DocumentUrl());
  // The refreshes must fall inside the load, so the test first waits until the held request has
  // reached the server.
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return server.DocumentRequests().size() == 1; }));
  mechanism->RefreshConfig(server.DocumentUrl("/second.json"));
  mechanism->RefreshConfig(server.DocumentUrl("/latest.json"));
  // The new address is stored at once, before any load from it has begun.
  EXPECT_EQ(::Engine::PlayerPrefs::GetString("PM_CP_CONF"), server.DocumentUrl("/latest.json"));
  EXPECT_EQ(server.DocumentRequests().size(), 1u) << "nothing more while the load is under way";
  server.Release();
  ASSERT_TRUE(WaitForAfterInits(3));
  const auto requests = server.DocumentRequests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].target, "/latest.json?lang=PL");
  EXPECT_EQ(requests[2].target, "/latest.json?lang=PL");
  EXPECT_EQ(successes, 3);

  // An empty address changes nothing, not even the stored one.
  mechanism->RefreshConfig("");
  // Gives a request that should not happen the time to show up; checking the count straight away
  // would prove nothing.
  TestSupport::SettleNet(host);
  EXPECT_EQ(server.DocumentRequests().size(), 3u);
  EXPECT_EQ(::Engine::PlayerPrefs::GetString("PM_CP_CONF"), server.DocumentUrl("/latest.json"));
}

TEST_F(CrossPromoDocument, AFailedDownloadKeepsTheEarlierCampaigns) {
  server.SetDocument("", R"({"campaigns": [)" + Campaign("DEFAULT", "a") + "]}");
  PMCrossPromoMechanism* mechanism = Start(server.DocumentUrl());
  ASSERT_TRUE(WaitForAfterInits(1));
  const auto before = PMCrossPromoMechanism::LastRefreshTime();
  // Moves the clock so that a refresh time taken by the failed attempts can be told from the first
  // one.
  AdvanceSeconds(30);
  for (int status : {500, 404}) {
    server.FailDocuments(status);
    // Worked out before the refresh, because the total goes on growing from one status to the
    // next.
    const int expected = afterInits + 1;
    mechanism->RefreshConfig(server.DocumentUrl());
    // A refresh takes readiness away until its attempt ends, whether that attempt succeeds or
    // fails.
    EXPECT_FALSE(mechanism->AfterInitialization());
    ASSERT_TRUE(WaitForAfterInits(expected));
    EXPECT_EQ(CampaignNames(), std::vector<std::string>{"DEFAULT"}) << status;
    EXPECT_TRUE(log.Contains("WARNING problem with connections to get cross promo config: " + server.DocumentUrl()));
  }
  EXPECT_EQ(successes, 1);
  // The refresh time moves on although both later attempts failed, so it tells of attempts and not
  // of successful loads.
  EXPECT_GT(PMCrossPromoMechanism::LastRefreshTime(), before);

  // The server gone altogether: the same.
  server.Server().SetAcceptingConnections(false);
  mechanism->RefreshConfig(server.DocumentUrl());
  // Four after-init events: the first load, the statuses 500 and 404, and this refused connection.
  ASSERT_TRUE(WaitForAfterInits(4));
  EXPECT_EQ(CampaignNames(), std::vector<std::string>{"DEFAULT"});
}

TEST_F(CrossPromoDocument, AnEngineGoneDuringItsLoadHearsNothingOfTheReply) {
  server.SetDocument("", R"({"campaigns": [)" + Campaign("DEFAULT", "a") + "]}");
  server.HoldDocuments();
  PMCrossPromoMechanism* mechanism = Start(server.DocumentUrl());
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return server.DocumentRequests().size() == 1; }));
  ::Engine::Object::Destroy(mechanism->GetGameObject());
  host.Step();
  ASSERT_FALSE(PMCrossPromoMechanism::ExistsInstance());
  // The reply is let go only after the engine has been destroyed, so it arrives with nobody to
  // receive it. The counters outlive the engine and would show any event still raised.
  server.Release();
  TestSupport::SettleNet(host);
  EXPECT_EQ(afterInits, 0);
  EXPECT_EQ(successes, 0);
}

TEST_F(CrossPromoDocument, WithoutAnAddressTheEngineIsReadyAfterAFrameWithNoCampaigns) {
  Start("");
  // Readiness is put off to the next frame, which leaves the caller of the start time to
  // subscribe.
  EXPECT_FALSE(PMCrossPromoMechanism::IsAfterInitialization());
  host.Step();
  EXPECT_TRUE(PMCrossPromoMechanism::IsAfterInitialization());
  EXPECT_EQ(afterInits, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(CampaignNames().empty());
  EXPECT_FALSE(::Engine::PlayerPrefs::HasKey("PM_CP_CONF")) << "an empty local address is not stored";
  EXPECT_TRUE(server.DocumentRequests().empty());
}

// A refused address is treated like a missing one: ready after a frame, no success event, and
// nothing stored.
TEST_F(CrossPromoDocument, AnHttpAddressIsRefusedAndCountsAsNone) {
  const std::string plain = "http://127.0.0.1:" + std::to_string(server.Server().Port()) + "/crosspromo/config.json";
  server.SetDocument("", R"({"campaigns": [)" + Campaign("DEFAULT", "a") + "]}");
  PMCrossPromoMechanism* mechanism = Start(plain);
  host.Step();
  EXPECT_TRUE(PMCrossPromoMechanism::IsAfterInitialization());
  EXPECT_EQ(afterInits, 1);
  EXPECT_TRUE(log.Contains("Cross-promotion: http address refused"));
  EXPECT_FALSE(::Engine::PlayerPrefs::HasKey("PM_CP_CONF"));

  // Nor is one taken later, in any letter case; a good address still is.
  ::Engine::PlayerPrefs::SetString("PM_CP_CONF", server.DocumentUrl());
  // A good address was stored by hand just before, so this shows both that the refused one does
  // not overwrite it and that the call does not fall back to loading it.
  mechanism->RefreshConfig("HTTP://cp.test/doc.json");
  EXPECT_EQ(::Engine::PlayerPrefs::GetString("PM_CP_CONF"), server.DocumentUrl());
  TestSupport::SettleNet(host);
  EXPECT_TRUE(server.DocumentRequests().empty());
  mechanism->RefreshConfig(server.DocumentUrl());
  // The first event came from the start without a usable address, the second from this load.
  ASSERT_TRUE(WaitForAfterInits(2));
  EXPECT_EQ(CampaignNames(), std::vector<std::string>{"DEFAULT"});
}

TEST_F(CrossPromoDocument, TheStoredAddressOutranksTheLocalParameter) {
  server.SetDocument("", "{}");
  ::Engine::PlayerPrefs::SetString("PM_CP_CONF", server.DocumentUrl("/stored.json"));
  Start(server.DocumentUrl("/local.json"));
  ASSERT_TRUE(WaitForAfterInits(1));
  ASSERT_EQ(server.DocumentRequests().size(), 1u);
  // Compares the path alone, without the country query that `target` would include.
  EXPECT_EQ(server.DocumentRequests()[0].path, "/stored.json");
}

TEST_F(CrossPromoDocument, TheConfigOverrideIsRaisedOnlyOnceThePluginManagerIsReady) {
  std::vector<std::optional<::Engine::JsonValue>> overrides;
  // The event is static, so it can be subscribed to before any engine exists and still covers the
  // very first load.
  PMCrossPromoMechanism::ConfigUpdateEvent.Add(
      [&](const std::optional<::Engine::JsonValue>& value) { overrides.push_back(value); });
  server.SetDocument("", R"({"configOverride": {"PM_CP_START_ON": "FALSE"}})");
  pluginManager.SetReady(false);
  PMCrossPromoMechanism* mechanism = Start(server.DocumentUrl());
  ASSERT_TRUE(WaitForAfterInits(1));
  // The override of the first load is dropped, not saved up: three loads give two events in the
  // end, one with the object and one empty for the value that is no object.
  EXPECT_TRUE(overrides.empty());
  pluginManager.SetReady(true);
  mechanism->RefreshConfig(server.DocumentUrl());
  ASSERT_TRUE(WaitForAfterInits(2));
  server.SetDocument("", R"({"configOverride": "not an object"})");
  mechanism->RefreshConfig(server.DocumentUrl());
  ASSERT_TRUE(WaitForAfterInits(3));
  ASSERT_EQ(overrides.size(), 2u);
  ASSERT_TRUE(overrides[0]);
  EXPECT_EQ((*overrides[0])["PM_CP_START_ON"].AsString(), "FALSE");
  EXPECT_FALSE(overrides[1]);
}

// The listener runs inside the parse, so its exception ends the parse like a malformed document:
// the text is logged and success is withheld, but the after-init event still comes.
TEST_F(CrossPromoDocument, AListenerThatFailsDuringTheParseStillLeavesTheEngineReady) {
  PMCrossPromoMechanism::ConfigUpdateEvent.Add(
      [](const std::optional<::Engine::JsonValue>&) { throw std::runtime_error("listener broke"); });
  pluginManager.SetReady(true);
  server.SetDocument("", R"({"configOverride": {"a": 1}})");
  PMCrossPromoMechanism* mechanism = Start(server.DocumentUrl());
  ASSERT_TRUE(WaitForAfterInits(1));
  EXPECT_TRUE(mechanism->AfterInitialization());
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(log.Contains("WARNING EXCEPTION while parsing Cross Promo listener broke"));
  // And it still reloads.
  mechanism->RefreshConfig(server.DocumentUrl());
  ASSERT_TRUE(WaitForAfterInits(2));
}

// A second start leaves the running engine alone, and the object found by name is still the first
// one's.
TEST_F(CrossPromoDocument, OneEngineAtATime) {
  Start("");
  PMCrossPromoMechanism* first = PMCrossPromoMechanism::Instance();
  PMCrossPromoMechanism::StartCrossPromoMechanism(nullptr);
  EXPECT_EQ(PMCrossPromoMechanism::Instance(), first);
  EXPECT_EQ(::Engine::GameObject::Find(PMCrossPromoMechanism::ObjectName), first->GetGameObject());
}

// Needs no server, as the flags are static. A failed show raises the cancel flag only while the
// first-interstitial flag is on, and it turns that one off.
TEST_F(CrossPromoTest, AFailedFirstInterstitialCancelsTheFallbackOnce) {
  EXPECT_FALSE(PMCrossPromoMechanism::CancelFail());
  PMCrossPromoMechanism::OnInterstitialShowFailed();
  EXPECT_FALSE(PMCrossPromoMechanism::CancelFail()) << "not the first interstitial";
  PMCrossPromoMechanism::SetFirstInterstitialOn(true);
  PMCrossPromoMechanism::OnInterstitialShowFailed();
  EXPECT_FALSE(PMCrossPromoMechanism::FirstInterstitialOn());
  // Reading the flag also clears it, so these two lines are not a repetition: the first read gets
  // true and uses it up, the second gets false. An extra check between them would change the
  // outcome.
  EXPECT_TRUE(PMCrossPromoMechanism::CancelFail());
  EXPECT_FALSE(PMCrossPromoMechanism::CancelFail());
}

}  // namespace
}  // namespace PM::Testing
