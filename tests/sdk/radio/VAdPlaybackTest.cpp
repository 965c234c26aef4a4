// One ad break played from the loopback audio-ad networks: impressions and
// tracking at their moments, completion, skip, pause and resume, the
// banner that comes in time or too late, focus, and the failures that end
// a break.

#include "sdk/radio/VAdPlayback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "sdk/radio/VPlayableAd.h"
#include "tests/sdk/radio/AdBreakTestHost.h"

namespace BrevundMusicStreaming {
namespace {

using TestSupport::AudioAdNetworksFake;
using TestSupport::ScriptedAudioAd;

// The banner hooks and the buttons' state, recorded.
class RecordingAdHost final : public Engine::Behaviour, public VAdPlaybackHost {
 public:
  void SetSplashActive(bool active) override { calls.push_back(std::string("splash ") + (active ? "on" : "off")); }
  void SetTextureForAdBanner(std::shared_ptr<Orvandel::Assets::Texture2D> texture) override {
    // A null texture is recorded under its own word, so a hook called without a picture shows up
    // in the compared list.
    calls.push_back(texture ? "texture" : "no texture");
  }
  void SetURLForBannerClick(const std::string& url) override { calls.push_back("click " + url); }
  void SetAdBannerActive(bool active) override { calls.push_back(std::string("banner ") + (active ? "on" : "off")); }
  // Stands for buttons that take taps. While it is false the playback goes on raising
  // OnPlaybackSkippable once the skip offset has passed.
  bool IsInteractable() const override { return interactable; }

  std::vector<std::string> calls;
  bool interactable = false;
};

// Plays breaks against one network while the test controls the clock. Time is held at zero
// whenever a test waits for calls to reach the fake, so slow loopback traffic cannot carry the ad
// past a mark. The events list keeps the playback's signals in order and the host component keeps
// the banner calls.
class VAdPlaybackTest : public Testing::AdBreakTestHost {
 protected:
  // Host and listeners are attached before the first Play, since that call raises "loading"
  // straight away.
  void SetUp() override {
    StartRadioWith({"adswizz"});
    Engine::GameObject* object = Engine::GameObject::Create("Radio");
    adHost = object->AddComponent<RecordingAdHost>();
    playback = object->AddComponent<VAdPlayback>();
    playback->SetHost(adHost);
    playback->OnPlaybackLoading.Add([this] { events.push_back("loading"); });
    playback->OnPlaybackStarted.Add([this](std::shared_ptr<VPlayableAd> ad) { events.push_back("started " + ad->AdTitle); });
    playback->OnPlaybackCompleted.Add([this] { events.push_back("completed"); });
    playback->OnPlaybackError.Add([this](const std::string& text) { events.push_back("error " + text); });
    playback->OnPlaybackSkippable.Add([this] { ++skippable; });
  }
  // Scripts the pre-roll URL alone. Tests that play several ads rely on later breaks still asking
  // for the pre-roll, as completing an ad here does not switch the kind.
  void Serve(const ScriptedAudioAd& ad) { ads.SetVast(std::string(AudioAdNetworksFake::AdsWizzPath) + "/pre", ads.Inline(ad)); }
  bool Saw(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
  // Plays until the ad's audio has started, then holds the clock.
  void PlayUntilStarted(const std::string& adId) {
    playback->Play();
    // Play has put "loading" in the list by now, so back() has an entry to read. The wait also
    // ends on an error, which the next line then prints, instead of running to its limit.
    ASSERT_TRUE(Wait([&] { return Saw("started Spot " + adId) || events.back().starts_with("error"); }));
    ASSERT_TRUE(Saw("started Spot " + adId)) << events.back();
    // Frames go on but the ad's time stands still until PassInTenths or PlayOut moves it.
    host.SetFrameTime(0);
  }
  // With the clock held, until the call reached the fake.
  bool Arrived(const std::string& hit) {
    return Wait([&] {
      const auto hits = ads.Hits();
      return std::find(hits.begin(), hits.end(), hit) != hits.end();
    });
  }
  void PlayOut() {
    host.SetFrameTime(0.1f);
    // Saw searches the whole list, so a "completed" left from an earlier ad would end this wait at
    // once; tests that play out several ads clear events in between.
    ASSERT_TRUE(Wait([&] { return Saw("completed") || events.back().starts_with("error"); }));
    host.SetFrameTime(0);
  }
  Engine::AudioSource* Source() const { return playback->Source(); }

  RecordingAdHost* adHost = nullptr;
  VAdPlayback* playback = nullptr;
  std::vector<std::string> events;
  int skippable = 0;
};

TEST_F(VAdPlaybackTest, AnAdPlayedOutTracksEachStepOnceInOrderThenReportsAndCompletes) {
  Serve(ScriptedAudioAd::Named("a"));
  PlayUntilStarted("a");
  ASSERT_TRUE(Arrived("track/a/start"));
  // Each quartile when the ad gets there, and not before.
  const std::vector<std::pair<double, std::string>> steps = {
      {0.6, "firstQuartile"}, {0.5, "midpoint"}, {0.5, "thirdQuartile"}};
  // The ad lasts two seconds, so its marks lie at 0.5, 1.0 and 1.5. The steps stop at 0.6, 1.1 and
  // 1.6, a tenth past each mark, and the check before each step proves that the event was not sent
  // early.
  for (const auto& [seconds, event] : steps) {
    EXPECT_TRUE(ads.Hits("track/a/" + event).empty()) << event;
    TestSupport::PassInTenths(host, seconds);
    ASSERT_TRUE(Arrived("track/a/" + event));
  }
  EXPECT_TRUE(ads.Hits("track/a/complete").empty());
  EXPECT_EQ(playback->State(), PlayerState::Playing);
  PlayOut();
  ASSERT_TRUE(Arrived("track/a/complete"));
  ASSERT_TRUE(Wait([&] { return AdPosts("ad_completed").size() == 1; }));
  TestSupport::SettleNet(host);
  // The full list is compared after settling, so a repeated or misplaced tracking call fails the
  // test.
  EXPECT_EQ(ads.Hits("track/"), (std::vector<std::string>{"track/a/start", "track/a/firstQuartile", "track/a/midpoint",
                                                          "track/a/thirdQuartile", "track/a/complete"}));
  EXPECT_EQ(AdPosts("ad_completed")[0].provider, "AdsWizz");
  EXPECT_EQ(events, (std::vector<std::string>{"loading", "started Spot a", "completed"}));
  EXPECT_EQ(playback->State(), PlayerState::Standby);
  // Standby is also the state of a paused ad; the missing current ad and clip are what show that
  // the playback was cleared.
  EXPECT_FALSE(playback->CurrentAd());
  EXPECT_FALSE(playback->IsAdRequested());
  EXPECT_FALSE(Source()->Clip());
}

TEST_F(VAdPlaybackTest, ImpressionsFireBeforeTheAudioForAdswizzMediaAndAtTheEndForOthers) {
  struct Case {
    std::string id;
    std::string media;
    bool early;
  };
  // Both ads come from the AdsWizz network, so it is the media URL and not the provider that
  // decides when the impressions go out.
  for (const Case& c : {Case{"aw", "media/adswizz-spot.mp3", true}, Case{"other", "media/spot.mp3", false}}) {
    SCOPED_TRACE(c.id);
    events.clear();
    ScriptedAudioAd ad = ScriptedAudioAd::Named(c.id);
    ad.media = c.media;
    ad.impressions = 2;
    Serve(ad);
    PlayUntilStarted(c.id);
    ASSERT_TRUE(Arrived("track/" + c.id + "/start"));
    if (c.early) {
      ASSERT_TRUE(Wait([&] { return ads.Hits("impression/" + c.id).size() == 2; }));
    }
    // 1.6 of 2 seconds is past the third quartile at 1.5 but short of the end, the last stretch in
    // which late impressions must still be missing.
    TestSupport::PassInTenths(host, 1.6);
    ASSERT_TRUE(Arrived("track/" + c.id + "/thirdQuartile"));
    EXPECT_EQ(ads.Hits("impression/" + c.id).size(), c.early ? 2u : 0u);
    PlayOut();
    ASSERT_TRUE(Wait([&] { return ads.Hits("impression/" + c.id).size() == 2; }));
    ASSERT_TRUE(Arrived("track/" + c.id + "/complete"));
    TestSupport::SettleNet(host);
    EXPECT_EQ(ads.Hits("impression/" + c.id).size(), 2u) << "impressions fire once";
  }
}

TEST_F(VAdPlaybackTest, SkippingTracksSkipThenCompletesTheAd) {
  ScriptedAudioAd ad = ScriptedAudioAd::Named("s");
  ad.duration = "00:00:05.000";
  ad.skipOffset = "00:00:01";
  // Keeps the length of the served audio in step with the duration the ad announces.
  ads.SetAdSeconds(5);
  Serve(ad);
  PlayUntilStarted("s");
  // Skippable after its offset, every frame until the buttons take taps.
  TestSupport::PassInTenths(host, 0.8);
  EXPECT_EQ(skippable, 0);
  TestSupport::PassInTenths(host, 0.5);
  EXPECT_GT(skippable, 0);
  adHost->interactable = true;
  const int before = skippable;
  TestSupport::PassInTenths(host, 0.3);
  EXPECT_EQ(skippable, before);

  // Completion is signalled inside the call, before a frame runs, while the tracking calls reach
  // the fake later and have to be waited for.
  playback->Skip();
  EXPECT_EQ(events.back(), "completed");
  ASSERT_TRUE(Arrived("track/s/complete"));
  ASSERT_TRUE(Arrived("track/s/skip"));
  // A skipped ad still fires its impression and is reported as completed, just like one played to
  // its end.
  ASSERT_TRUE(Wait([&] { return ads.Hits("impression/s").size() == 1 && AdPosts("ad_completed").size() == 1; }));
  EXPECT_FALSE(playback->CurrentAd());
  EXPECT_FALSE(Source()->IsPlaying());

  // Without an ad a skip starts a break.
  events.clear();
  playback->Skip();
  EXPECT_EQ(events, std::vector<std::string>{"loading"});
}

TEST_F(VAdPlaybackTest, APauseKeepsTheTimeLeftAndTheQuartilesAndIsTrackedOnce) {
  ScriptedAudioAd ad = ScriptedAudioAd::Named("p");
  ad.duration = "00:00:30.000";
  ads.SetAdSeconds(30);
  Serve(ad);
  PlayUntilStarted("p");
  TestSupport::PassInTenths(host, 10);
  playback->Pause();
  const std::shared_ptr<VPlayableAd> current = playback->CurrentAd();
  // Ten of thirty seconds have played. Duration shrinks to the remaining 20 along with TimeLeft,
  // but the quartiles stay those of the full 30 seconds: 7.5, 15 and 22.5, not 5, 10 and 15. The
  // tolerance allows for one frame of a tenth.
  EXPECT_NEAR(current->TimeLeft, 20.0f, 0.11f);
  EXPECT_NEAR(current->Duration, 20.0f, 0.11f);
  EXPECT_FLOAT_EQ(current->FirstQuartile, 7.5f);
  EXPECT_FLOAT_EQ(current->Midpoint, 15.0f);
  EXPECT_FLOAT_EQ(current->ThirdQuartile, 22.5f);
  EXPECT_TRUE(Source()->IsPaused());
  EXPECT_EQ(playback->State(), PlayerState::Standby);

  // Paused time does not count.
  TestSupport::PassInTenths(host, 5);
  playback->Resume();
  EXPECT_EQ(playback->State(), PlayerState::Playing);
  TestSupport::PassInTenths(host, 1);
  // 30 - 10 - 1 = 19 left and position 11, so the five paused seconds are missing from both. Two
  // stretches of play allow two frames of tolerance.
  EXPECT_NEAR(current->TimeLeft, 19.0f, 0.21f);
  EXPECT_NEAR(current->CurrentTimePosition, 11.0f, 0.21f);
  // A second pause and resume, which must add nothing to the single hit of each kind counted
  // below.
  playback->Pause();
  playback->Resume();
  ASSERT_TRUE(Arrived("track/p/resume"));
  ASSERT_TRUE(Arrived("track/p/firstQuartile"));
  TestSupport::SettleNet(host);
  EXPECT_EQ(ads.Hits("track/p/pause").size(), 1u);
  EXPECT_EQ(ads.Hits("track/p/resume").size(), 1u);
  // Position 11 lies between the first quartile at 7.5 and the midpoint at 15.
  EXPECT_TRUE(ads.Hits("track/p/midpoint").empty());
}

TEST_F(VAdPlaybackTest, ABannerIsShownAndViewedOnlyWhenItCameBeforeTheAudio) {
  // The fake holds back the download that is to land second, so the order
  // is the test's and not the machine's.
  for (const bool bannerFirst : {false, true}) {
    const std::string id = bannerFirst ? "early" : "late";
    SCOPED_TRACE(id);
    events.clear();
    adHost->calls.clear();
    ScriptedAudioAd ad = ScriptedAudioAd::Named(id);
    ad.banner = "banner/" + id + ".png";
    Serve(ad);
    // Short frames keep little time passing during the downloads; PlayUntilStarted stops the clock
    // altogether once the audio runs.
    host.SetFrameTime(0.01f);
    if (bannerFirst) {
      ads.HoldMedia();
      playback->Play();
      ASSERT_TRUE(Wait([&] { return playback->IsBannerTextureLoaded(); }));
      ads.ReleaseMedia();
      // Its own Play finds the break already running and does nothing, so this just waits for the
      // start.
      PlayUntilStarted(id);
    } else {
      ads.HoldBanners();
      PlayUntilStarted(id);
      ads.ReleaseBanners();
      // The audio has started and the clock stands, yet the download still lands: a late banner is
      // loaded and handed to the host, but not switched on.
      ASSERT_TRUE(Wait([&] { return playback->IsBannerTextureLoaded(); }));
    }
    const std::string click = "click " + ads.Url("click/" + id + "/banner");
    // Both orders hand over texture and click URL; "banner on" is the single difference, and the
    // creativeView count below follows it.
    std::vector<std::string> expected = {"splash off", "texture", click};
    if (bannerFirst) expected.push_back("banner on");
    EXPECT_EQ(adHost->calls, expected);
    ASSERT_TRUE(Arrived("track/" + id + "/start"));
    TestSupport::SettleNet(host);
    EXPECT_EQ(ads.Hits("track/" + id + "/creativeView").size(), bannerFirst ? 1u : 0u);
    PlayOut();
    EXPECT_EQ(adHost->calls.back(), "banner off");
  }
}

TEST_F(VAdPlaybackTest, ABannerOfAnEndedBreakDoesNotLandInTheNextOne) {
  host.SetFrameTime(0.01f);
  // The first break fails while its banner is still on its way.
  ads.HoldBanners();
  ScriptedAudioAd gone = ScriptedAudioAd::Named("gone");
  gone.banner = "banner/gone.png";
  // Without media the break fails as soon as the ad is read, while its banner is still held back.
  gone.media = "";
  Serve(gone);
  playback->Play();
  ASSERT_TRUE(Wait([&] { return Saw(std::string("error ") + VAdPlayback::AdUrlIsEmpty); }));

  // The next ad has no banner; the old one arrives before its audio.
  ads.HoldMedia();
  Serve(ScriptedAudioAd::Named("next"));
  adHost->calls.clear();
  playback->Play();
  // The first break asked for no media, so one request means the second break is now waiting for
  // its audio, the moment in which a stray banner could still be taken for its own.
  ASSERT_TRUE(Wait([&] { return ads.Requests("media/").size() == 1; }));
  ads.ReleaseBanners();
  // The condition is never met, so this runs to its limit and gives the old banner time to land.
  TestSupport::RunUntilNet(host, [] { return false; }, 300);
  EXPECT_FALSE(playback->IsBannerTextureLoaded());
  ads.ReleaseMedia();
  PlayUntilStarted("next");
  PlayOut();
  // No "texture" or "click" entry: neither the old banner nor its link reached the host.
  EXPECT_EQ(adHost->calls, (std::vector<std::string>{"splash off", "banner off"}));
}

TEST_F(VAdPlaybackTest, PlayWhileARequestRunsDoesNothing) {
  Serve(ScriptedAudioAd::Named("once"));
  playback->Play();
  // Comes before a frame has run, so the first call must mark the break as requested at once;
  // otherwise a second "loading" and a second ad request would show.
  playback->Play();
  ASSERT_TRUE(Wait([&] { return Saw("started Spot once"); }));
  playback->Play();  // playing: nothing either
  EXPECT_EQ(events, (std::vector<std::string>{"loading", "started Spot once"}));
  EXPECT_EQ(ads.Requests(AudioAdNetworksFake::AdsWizzPath).size(), 1u);
  EXPECT_EQ(ads.Requests("media/").size(), 1u);
}

TEST_F(VAdPlaybackTest, LosingFocusPausesTheAdAndRegainingItResumes) {
  ScriptedAudioAd ad = ScriptedAudioAd::Named("f");
  ad.duration = "00:00:05.000";
  ads.SetAdSeconds(5);
  Serve(ad);
  PlayUntilStarted("f");
  TestSupport::PassInTenths(host, 1);
  host.GetRuntime().SetFocused(false);
  // Checked with no frame in between: the focus change itself pauses the audio.
  EXPECT_TRUE(Source()->IsPaused());
  EXPECT_EQ(playback->State(), PlayerState::Standby);
  TestSupport::PassInTenths(host, 2);
  host.GetRuntime().SetFocused(true);
  EXPECT_TRUE(Source()->IsPlaying());
  EXPECT_EQ(playback->State(), PlayerState::Playing);
  ASSERT_TRUE(Arrived("track/f/pause"));
  ASSERT_TRUE(Arrived("track/f/resume"));
  // Five seconds less the one played; the two seconds out of focus do not count.
  EXPECT_NEAR(playback->CurrentAd()->TimeLeft, 4.0f, 0.11f);

  // Without a prepared ad focus changes nothing.
  playback->Skip();
  events.clear();
  host.GetRuntime().SetFocused(false);
  host.GetRuntime().SetFocused(true);
  // An empty list also means that regaining focus did not start a new break, which a skip without
  // an ad would do.
  EXPECT_TRUE(events.empty());
}

TEST_F(VAdPlaybackTest, FailuresEndTheBreakWithTheirReasonAndResetThePlayback) {
  struct Case {
    std::string name;
    std::function<void()> serve;
    std::string error;
  };
  const auto ad = [](const std::string& id, const std::string& media, int impressions) {
    ScriptedAudioAd scripted = ScriptedAudioAd::Named(id);
    scripted.media = media;
    scripted.impressions = impressions;
    return scripted;
  };
  // The order matters: clearing the networks comes after the cases that need one, and the last
  // case serves nothing because it relies on them still being gone. The ad without an impression
  // fails before "started" is raised, although its media is served.
  const std::vector<Case> cases = {
      {"no network answers", [this] { ads.SetVast(std::string(AudioAdNetworksFake::AdsWizzPath) + "/pre", ""); },
       VAdHandler::ResponseTextIsNullOrError},
      {"no media", [&] { Serve(ad("m", "", 1)); }, VAdPlayback::AdUrlIsEmpty},
      {"audio missing", [&] { Serve(ad("x", "media/gone/x.mp3", 1)); }, VAdPlayback::CouldNotGetAudioClip},
      {"no impression", [&] { Serve(ad("i", "media/i.mp3", 0)); }, VAdPlayback::ErrorCallingImpressions},
      // Fails before the request's first frame; run twice so the second break
      // shows the first left the playback clear.
      {"no network to ask", [this] { Manager()->ClearNetworks(); }, VAdHandler::NoAdProviders},
      {"still no network", [] {}, VAdHandler::NoAdProviders},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    c.serve();
    playback->Play();
    ASSERT_TRUE(Wait([&] { return !events.empty() && events.back().starts_with("error"); }));
    // The playback passes on the handler's final error alone: a retryable one would add an entry
    // ending in " retrying: True".
    EXPECT_EQ(events, (std::vector<std::string>{"loading", "error " + c.error}));
    EXPECT_FALSE(playback->CurrentAd());
    EXPECT_FALSE(playback->IsAdRequested());
    EXPECT_FALSE(playback->IsAdPrepared());
    EXPECT_FALSE(Source()->IsPlaying());
    EXPECT_EQ(playback->State(), PlayerState::Standby);
  }
}

}  // namespace
}  // namespace BrevundMusicStreaming
