// The radio's reports as the loopback music service receives them: each
// record on its endpoint with its members in order, the geolocation's
// country and IP or "unspecified", and one reporting instance a process.

#include "sdk/radio/VAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VSettings.h"
#include "sdk/radio/VStrings.h"
#include "tests/sdk/radio/RadioTestHost.h"

namespace BrevundMusicStreaming {
namespace {

// Drives one VAnalytics instance against the loopback service and compares what arrives as pairs
// of path and body. The fixture sets up a VNetwork over a request owner first, then the analytics
// under the service's application id. A test sends a record, then calls Posts, which waits until
// enough have arrived and returns the whole list so far. The list only grows during a test, so the
// tables send one record at a time and look at entry i after waiting for i + 1.
class VAnalyticsTest : public Testing::RadioTestHost {
 protected:
  // Members are built in the order they are declared below, network before analytics, whatever
  // order is written here. The service is a base class member, so it is ready before either asks
  // for its id.
  VAnalyticsTest() : network(MakeOwner(), service.ApplicationId()), analytics(service.ApplicationId()) {}

  struct Post {
    std::string path;
    // Compared as plain text, so the order of the JSON members and the spacing between them count.
    std::string body;
    bool operator==(const Post&) const = default;
  };
  // Waits for the count of posts and gives them in arrival order.
  std::vector<Post> Posts(size_t count) {
    // EXPECT, since ASSERT cannot be used in a function that returns a value. After a timeout the
    // list comes back too short, so callers check its size before they index it.
    EXPECT_TRUE(Wait([&] { return service.AnalyticsPosts().size() >= count; }));
    // The wait ends once count is reached. Settling afterwards gives a surplus post time to show
    // up, which the callers' exact size checks then catch.
    TestSupport::SettleNet(host);
    std::vector<Post> posts;
    // Drops the leading slash so that the path compares with the VStrings names. The path must not
    // be empty: substr(1) on an empty string throws.
    for (const auto& r : service.AnalyticsPosts()) posts.push_back({r.path.substr(1), r.body});
    return posts;
  }
  static Song SongOf(const std::string& id, int32_t playlist) {
    Song song;
    song.id = id;
    song.playlist = playlist;
    return song;
  }

  VNetwork network;
  VAnalytics analytics;
};

TEST_F(VAnalyticsTest, SongsArePostedAsPlayedOrSkippedWhenTheirIdIsANumber) {
  const Song played = SongOf("42", 7), skipped = SongOf("5", 8), odd = SongOf("4x2", 7), blank = SongOf("", 7);
  // These three calls must send nothing: no song, an id with a letter in it and an empty id. The
  // check for exactly one post after the fourth call proves it.
  analytics.SendSongState(nullptr, true);
  analytics.SendSongState(&odd, false);
  analytics.SendSongState(&blank, false);
  analytics.SendSongState(&played, false);
  // Posts go out at once and may overtake each other: one at a time.
  ASSERT_EQ(Posts(1).size(), 1u);
  analytics.SendSongState(&skipped, true);
  const auto posts = Posts(2);
  ASSERT_EQ(posts.size(), 2u);
  // The flag passed to SendSongState means skipped: false gives state 1, true gives state 0. The
  // id goes out as a JSON number, which is why it has to be one.
  EXPECT_EQ(posts[0], (Post{VStrings::ANALYTICS_PLAYBACK, R"({"song_id":42,"genre_id":7,"state":1})"}));
  EXPECT_EQ(posts[1], (Post{VStrings::ANALYTICS_PLAYBACK, R"({"song_id":5,"genre_id":8,"state":0})"}));
  // The refused id is named in the log, so a song dropped from the reports can be traced.
  EXPECT_TRUE(log.Contains("4x2"));
}

TEST_F(VAnalyticsTest, EachRecordGoesToItsEndpointWithItsMembersInOrder) {
  // This id comes back as clientId in the consent records, and the token below as the Client-Token
  // header of each post.
  VSettings::SetAdvertisingID("client-1");
  VSettings::SetSessionToken("tok");
  const std::string id = service.ApplicationId();
  struct Case {
    std::function<void()> send;
    Post expected;
  };
  // The order of the cases matters. The geolocation callback in the second to last one changes
  // shared settings, so the cases before it expect "unspecified" and the last one relies on the
  // country and IP it stored. The first case expects 540, which is 3 ticks of 180 seconds, a
  // length this test does not set itself.
  const std::vector<Case> cases = {
      {[&] { analytics.SendSessionDuration(3); }, {VStrings::ANALYTICS_SESSION, R"({"duration":540})"}},
      {[&] { analytics.SendInfo("hello"); },
       {VStrings::ANALYTICS_GENERAL, R"({"applicationID":")" + id + R"(","info":"hello"})"}},
      {[&] { analytics.AdRequested("AdsWizz", true); },
       {VStrings::ANALYTICS_ADS, R"({"tag":"ad_requested","applicationID":")" + id +
                                     R"(","provider":"AdsWizz","country":"unspecified","type":"midroll"})"}},
      {[&] { analytics.AdError("TargetSpot", "no fill"); },
       {VStrings::ANALYTICS_ADS, R"({"tag":"ad_error","provider":"TargetSpot","reason":"no fill"})"}},
      {[&] { analytics.AdCompleted("Instreamatic"); },
       {VStrings::ANALYTICS_ADS, R"({"tag":"ad_completed","provider":"Instreamatic","country":"unspecified"})"}},
      {[&] { analytics.SaveConsent("c-1"); },
       {VStrings::ANALYTICS_CONSENT, R"({"ip":"unspecified","clientId":"client-1","consent":"c-1"})"}},
      // Once the geolocation has answered.
      {[&] {
         VSettings::GeoLocationCallback(R"({"status":"success","country":"Iceland","query":"203.0.113.9"})");
         analytics.AdRequested("AdsWizz", false);
       },
       {VStrings::ANALYTICS_ADS, R"({"tag":"ad_requested","applicationID":")" + id +
                                     R"(","provider":"AdsWizz","country":"Iceland","type":"preroll"})"}},
      {[&] { analytics.SaveConsent("c-2"); },
       {VStrings::ANALYTICS_CONSENT, R"({"ip":"203.0.113.9","clientId":"client-1","consent":"c-2"})"}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    cases[i].send();
    const auto posts = Posts(i + 1);
    ASSERT_EQ(posts.size(), i + 1);
    EXPECT_EQ(posts[i].path, cases[i].expected.path);
    EXPECT_EQ(posts[i].body, cases[i].expected.body);
  }
  // The headers are checked in one pass at the end, as they must be the same whichever endpoint a
  // record went to.
  for (const auto& post : service.AnalyticsPosts()) {
    EXPECT_EQ(post.Header("Client-Token"), "tok");
    EXPECT_EQ(post.Header("Content-Type"), "application/json");
    EXPECT_EQ(post.Header("Authorization"), id);
  }
}

TEST_F(VAnalyticsTest, ListeningTimeIsTheTickLengthTimesTheCountRounded) {
  struct Case {
    float tick;
    int32_t count;
    std::string body;
  };
  // Halves round to the even neighbour: 2.5 x 3 = 7.5 gives 8, but 2.5 x 1 = 2.5 gives 2. In the
  // last case 1e9 x 3 = 3e9 is above 2147483647 and has to be clamped before it becomes an int32.
  const std::vector<Case> cases = {
      {180, 1, R"({"duration":180})"}, {180, 3, R"({"duration":540})"}, {30, 2, R"({"duration":60})"},
      {2.5f, 3, R"({"duration":8})"},  {2.5f, 1, R"({"duration":2})"},
      // A tick the service sets too long clamps at the largest int32.
      {1e9f, 3, R"({"duration":2147483647})"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    VSettings::SetDataBundleFrequency(cases[i].tick);
    analytics.SendSessionDuration(cases[i].count);
    const auto posts = Posts(i + 1);
    ASSERT_EQ(posts.size(), i + 1);
    EXPECT_EQ(posts[i].body, cases[i].body) << cases[i].tick << " x " << cases[i].count;
  }
}

TEST_F(VAnalyticsTest, ASecondInstanceKeepsNoIdAndDoesNotReport) {
  EXPECT_EQ(VAnalytics::Instance(), &analytics);
  EXPECT_EQ(analytics.appID(), service.ApplicationId());
  {
    // The inner scope destroys the second instance before the last check, which shows that its
    // destructor leaves the registered first instance in place.
    VAnalytics second("other-id");
    EXPECT_EQ(VAnalytics::Instance(), &analytics);
    EXPECT_EQ(second.appID(), "");
  }
  EXPECT_EQ(VAnalytics::Instance(), &analytics);
}

}  // namespace
}  // namespace BrevundMusicStreaming
