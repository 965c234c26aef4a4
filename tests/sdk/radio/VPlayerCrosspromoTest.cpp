// The radio's promoted tracks: the frequency rule, the tracks in turn with
// the next one downloaded in advance, a play before that download does
// nothing, a pause that holds, a banner that comes too late, and an empty
// collection that downloads nothing. Tracks are served as songs by the
// loopback music service, banners by the loopback ad networks.

#include "sdk/radio/VPlayerCrosspromo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "sdk/crosspromo/PMCrossPromoMusicDataCollection.h"
#include "tests/sdk/radio/RadioTestHost.h"
#include "tests/support/AudioAdNetworksFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace BrevundMusicStreaming {
namespace {

using Strings = std::vector<std::string>;

class VPlayerCrosspromoTest : public Testing::RadioTestHost {
 protected:
  VPlayerCrosspromoTest() { service.SetSongSeconds(0.5); }

  void AddTracks(int count) {
    for (int i = 0; i < count; ++i) {
      PM::PMCrossPromoMusicData track;
      track.songUrl = TrackUrl(i);
      track.title = "Track " + std::to_string(i);
      track.artist = "Maker";
      track.additionalLinks = std::map<std::string, std::optional<std::string>>{{"store", "https://store.invalid/"}};
      PM::PMCrossPromoMusicDataCollection::musicData.push_back(track);
    }
  }
  std::string TrackUrl(int i) const { return service.Url("media/5/" + std::to_string(i) + ".mp3"); }
  size_t Downloads(int i) const { return service.Count("media/5/" + std::to_string(i) + ".mp3"); }

  PM::VPlayerCrosspromo* Make() {
    auto* player = Engine::GameObject::Create("VPlayerProvider")->AddComponent<PM::VPlayerCrosspromo>();
    player->CpPlaybackStartedEvent += [this](const std::string& title, const std::string&) { started.push_back(title); };
    player->CpPlaybackEndedEvent += [this] { ++ended; };
    player->CpPlaybackResumedEvent += [this] { ++resumed; };
    player->CpAdditionalSongInfoEvent += [this](const OptionalSongLinks& links, const BannerImage& banner) {
      infoLinks.push_back(links ? links->at("store") : "none");
      infoBanners.push_back(banner != nullptr);
    };
    host.Step(1);
    return player;
  }

  Quenthal::Testing::RemoteParametersFake pm;
  Strings started;
  Strings infoLinks;
  std::vector<bool> infoBanners;
  int ended = 0;
  int resumed = 0;
};

TEST_F(VPlayerCrosspromoTest, ATrackIsDueWhenTheCountIsANonZeroMultipleOfTheFrequency) {
  struct Case {
    std::string frequency;
    std::vector<int32_t> due;
    std::vector<int32_t> notDue;
  };
  for (const Case& c : std::vector<Case>{{"", {}, {0, 1, 3, 6}},
                                         {"x", {}, {0, 1, 3, 6}},
                                         {"3", {3, 6, -3}, {0, 1, 4}},
                                         {" 2 ", {2, -4}, {0, 3}}}) {
    SCOPED_TRACE("frequency \"" + c.frequency + "\"");
    pm.remote[PM::VPlayerCrosspromo::FrequencyKey] = c.frequency;
    PM::VPlayerCrosspromo* player = Make();
    for (int32_t count : c.due) EXPECT_TRUE(player->CheckCrosspromo(count)) << count;
    for (int32_t count : c.notDue) EXPECT_FALSE(player->CheckCrosspromo(count)) << count;
  }
}

TEST_F(VPlayerCrosspromoTest, TracksPlayInTurnEachPlayFetchingTheNextAndAPlayBeforeItArrivesDoesNothing) {
  AddTracks(3);
  PM::VPlayerCrosspromo* player = Make();
  ASSERT_TRUE(Wait([&] { return player->NextSongReady(); }));
  EXPECT_EQ(Downloads(0), 1u);
  EXPECT_EQ(Downloads(1), 0u);
  EXPECT_EQ(player->Playlist().songs.size(), 3u);

  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(Wait([&] { return player->NextSongReady() && !player->Playing(); }));
    player->PlayCrosspromo();
    EXPECT_TRUE(player->Playing());
    EXPECT_TRUE(player->Source()->IsPlaying());
    // Too soon: the next track is still on its way.
    player->PlayCrosspromo();
    EXPECT_EQ(started.size(), static_cast<size_t>(round + 1));
    ASSERT_TRUE(Wait([&] { return ended == round + 1; }));
    EXPECT_FALSE(player->Playing());
  }
  EXPECT_EQ(started, (Strings{"Track 0", "Track 1", "Track 2", "Track 0"}));
  EXPECT_EQ(infoLinks, (Strings(4, "https://store.invalid/")));
  // Every play asked for the track after it: 0 at the start, then 1, 2, 0, 1.
  ASSERT_TRUE(Wait([&] { return Downloads(1) == 2; }));
  EXPECT_EQ(Downloads(0), 2u);
  EXPECT_EQ(Downloads(2), 1u);
}

TEST_F(VPlayerCrosspromoTest, APausedTrackStaysPausedUntilToggledAgain) {
  AddTracks(1);
  PM::VPlayerCrosspromo* player = Make();
  ASSERT_TRUE(Wait([&] { return player->NextSongReady(); }));
  player->PlayCrosspromo();
  player->PauseCrosspromo();
  host.StepSeconds(2);
  EXPECT_TRUE(player->Playing());
  EXPECT_TRUE(player->Paused());
  EXPECT_EQ(ended, 0);
  player->PauseCrosspromo();
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(player->Paused());
  ASSERT_TRUE(Wait([&] { return ended == 1; }));
}

TEST_F(VPlayerCrosspromoTest, ABannerThatComesAfterItsTrackPlayedIsNotShownWithTheNextTrack) {
  TestSupport::AudioAdNetworksFake images;
  AddTracks(2);
  // Track 0 has a banner, track 1 none.
  PM::PMCrossPromoMusicDataCollection::musicData[0].bannerUrl = images.Url("banner/first.png");
  images.HoldBanners();
  PM::VPlayerCrosspromo* player = Make();
  ASSERT_TRUE(Wait([&] { return player->NextSongReady() && images.Requests("banner/").size() == 1; }));
  player->PlayCrosspromo();  // track 0, its banner still on its way
  images.ReleaseBanners();
  ASSERT_TRUE(Wait([&] { return ended == 1 && player->NextSongReady(); }));
  TestSupport::SettleNet(host);  // the late banner is in
  player->PlayCrosspromo();
  ASSERT_TRUE(Wait([&] { return ended == 2 && player->NextSongReady(); }));
  // Track 0 comes round again, its banner fetched in time now.
  ASSERT_TRUE(Wait([&] { return player->Banner() != nullptr; }));
  player->PlayCrosspromo();
  EXPECT_EQ(started, (Strings{"Track 0", "Track 1", "Track 0"}));
  EXPECT_EQ(infoBanners, (std::vector<bool>{false, false, true}));
}

TEST_F(VPlayerCrosspromoTest, AnEmptyCollectionDownloadsNothingAndNeverPlays) {
  PM::VPlayerCrosspromo* player = Make();
  AddTracks(2);  // too late: the tracks were taken at the first frame
  TestSupport::SettleNet(host);
  EXPECT_TRUE(service.Requests().empty());
  player->PlayCrosspromo();
  EXPECT_FALSE(player->Playing());
  EXPECT_TRUE(started.empty());
}

}  // namespace
}  // namespace BrevundMusicStreaming
